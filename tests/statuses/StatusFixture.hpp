#pragma once
// A bare engine with the status fixtures as content and one player and one enemy; the player's
// flashes and floating texts can be seen.
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "FlashingPlayer.hpp"
#include "Seams.hpp"

#include <string>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb::test {

class StatusFixture : public ::testing::Test {
public:
    void SetUp() override {
        StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(mb::test::FixturePath("statuses/fixtures"));
        StatusTemplates::Clear();
        ResetSeams();
        playerManager = &MakeFlashingPlayer();
        player = playerManager;
        player->baseMaxHealth = player->currentHealth = 50;
        player->Initialize(false);
        enemy = MakeCombatant("Enemy", false);
    }
    void TearDown() override {
        ResetSeams();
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

    // The player as a PlayerManager, since the statuses ask it for flashes and floating texts.
    PlayerManager* playerManager = nullptr;
    Character* player = nullptr;
    Character* enemy = nullptr;
};

}  // namespace mb::test
