#pragma once
// A bare engine with the status fixtures as content and one player and one enemy.
#include <gtest/gtest.h>

#include "Fixtures.hpp"

#include <string>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb::test {

class StatusFixture : public ::testing::Test {
public:
    void SetUp() override {
        StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(mb::test::FixturePath("statuses/fixtures"));
        StatusTemplates::Clear();
        Character::hooks = {};
        player = MakeCombatant("Player", true);
        enemy = MakeCombatant("Enemy", false);
        Character::hooks.player = [this] { return player; };
    }
    void TearDown() override {
        Character::hooks = {};
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    }

    Character* MakeCombatant(const std::string& name, bool isPlayer) {
        auto* combatant = engine::GameObject::Create(name)->AddComponent<Character>();
        combatant->isPlayer = isPlayer;
        combatant->baseMaxHealth = combatant->currentHealth = 50;
        combatant->Initialize(false);
        return combatant;
    }
    void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    Character* player = nullptr;
    Character* enemy = nullptr;
};

}  // namespace mb::test
