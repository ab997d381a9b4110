#pragma once
// A bare engine with the combat status fixtures as content, a player and enemies as test
// combatants, an event log and a queue that records what is queued on it.
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "RecordingQueue.hpp"

#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "core/ObserverManager.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb::test {

// A combatant whose death can be seen.
class TestCombatant : public Character {
    ENGINE_COMPONENT(TestCombatant)
public:
    int deaths = 0;
    int intentionUpdates = 0;
    void Die(float) override {
        ++deaths;
        isDead = true;
    }
    void UpdateIntention() override { ++intentionUpdates; }
};

struct PostedEvent {
    std::string key;
    engine::Value data;
};

// Writes every event of its key into a shared log.
class EventRecorder : public engine::Component {
    ENGINE_COMPONENT(EventRecorder)
public:
    std::string key;
    std::shared_ptr<std::vector<PostedEvent>> log;
    void Record(engine::Value data) { log->push_back({key, std::move(data)}); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("Record", &EventRecorder::Record);
        return table;
    }
};

class CombatFixture : public ::testing::Test {
public:
    void SetUp() override {
        StartBareEngine();
        enemies.clear();
        relics.clear();
        curses.clear();
        relicProcs.clear();
        curseProcs.clear();
        events->clear();
        queue->records.clear();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(mb::test::FixturePath("combat/fixtures"));
        StatusTemplates::Clear();
        Character::hooks = {};
        EffectQueue::Install(queue);
        player = MakeCombatant("Player", true, 100);
        Character::hooks.player = [this] { return player; };
        Character::hooks.enemyList = [this] {
            std::vector<engine::Ref<Character>> list;
            for (TestCombatant* enemy : enemies)
                list.emplace_back(enemy);
            return list;
        };
        Character::hooks.relicX = [this](std::string_view relic) -> std::optional<int> {
            for (const auto& [name, x] : relics)
                if (name == relic) return x;
            return std::nullopt;
        };
        Character::hooks.procRelic = [this](std::string_view relic) { relicProcs.emplace_back(relic); };
        Character::hooks.curseX = [this](std::string_view curse) -> std::optional<int> {
            for (const std::string& name : curses)
                if (name == curse) return 0;
            return std::nullopt;
        };
        Character::hooks.procCurse = [this](std::string_view curse) { curseProcs.emplace_back(curse); };
        Character::hooks.boardExists = [] { return true; };
    }

    void TearDown() override {
        Character::hooks = {};
        EffectQueue::Install(nullptr);
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    }

    TestCombatant* MakeCombatant(const std::string& name, bool isPlayer, int health) {
        auto* object = engine::GameObject::Create(name);
        auto* combatant = object->AddComponent<TestCombatant>();
        combatant->isPlayer = isPlayer;
        combatant->baseMaxHealth = health;
        combatant->currentHealth = health;
        combatant->Initialize(false);
        return combatant;
    }
    TestCombatant* AddEnemy(int health = 100) {
        enemies.push_back(MakeCombatant("Enemy" + std::to_string(enemies.size()), false, health));
        return enemies.back();
    }

    // Records the events of these keys from now on.
    void Listen(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            auto* object = engine::GameObject::Create("Listener " + key);
            auto* recorder = object->AddComponent<EventRecorder>();
            recorder->key = key;
            recorder->log = events;
            ObserverManager::GetInstance().AddObserver(key, "Record", object);
        }
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const PostedEvent& e : *events)
            keys.push_back(e.key);
        return keys;
    }
    const PostedEvent* Find(const std::string& key) const {
        for (const PostedEvent& e : *events)
            if (e.key == key) return &e;
        return nullptr;
    }
    static std::string Key(ObserverManager::EventType type) { return ObserverManager::Key(type); }
    static std::string Key(ObserverManager::EventType type, int id) { return ObserverManager::Key(type, id); }
    static std::string Key(ObserverManager::EventType type, int id, std::string_view status) {
        return ObserverManager::Key(type, id, status);
    }
    void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<std::vector<PostedEvent>> events = std::make_shared<std::vector<PostedEvent>>();
    TestCombatant* player = nullptr;
    std::vector<TestCombatant*> enemies;
    std::vector<std::pair<std::string, int>> relics;
    std::vector<std::string> curses;
    std::vector<std::string> relicProcs;
    std::vector<std::string> curseProcs;
};

}  // namespace mb::test
