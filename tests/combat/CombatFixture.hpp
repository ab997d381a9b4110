/*
 * Replaces the parts of a fight that a combat test wants to observe and gathers what they report
 * in shared logs. Setup starts the engine, points it at the test content, installs the queue and
 * the fight, and makes the player last. Tests then add enemies, relics, curses and listeners as
 * needed. Probes and recorders hold a shared pointer to the fixture's log, so a test reads its
 * results there without keeping the components at hand. Teardown undoes the global changes so that
 * later tests find the usual content.
 */
#pragma once
// A bare engine with the combat status fixtures as content, a player and enemies as test
// combatants, a stand-in fight, an event log and a queue that records what is queued on it. The
// player's relics and curses are probes that log their procs.
#include <gtest/gtest.h>

#include "Fixtures.hpp"
#include "FlashingPlayer.hpp"
#include "RecordingQueue.hpp"
#include "Seams.hpp"
#include "StubFight.hpp"

#include <memory>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "combat/Character.hpp"
#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/FightView.hpp"
#include "core/ObserverManager.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "statuses/CharacterBuffDebuff.hpp"
#include "statuses/Power.hpp"
#include "statuses/StatusTemplates.hpp"
#include "statuses/Toughness.hpp"

namespace mb::test {

// An enemy whose death and intention updates can be seen and whose next attack a test sets.
class TestCombatant : public Character {
    ENGINE_COMPONENT(TestCombatant)
public:
    int deaths = 0;
    int intentionUpdates = 0;
    float additionalDamage = 0;
    int nextAttackRepeats = 1;
    bool hasNextAttack = false;
    // Dying is counted and takes effect at once, ignoring the delay passed in. A count lets a test
    // notice a second death, which the flag alone would hide.
    void Die(float) override {
        ++deaths;
        isDead = true;
    }
    void UpdateIntention() override { ++intentionUpdates; }
    // The three overrides answer from fields the test sets. By default there is no bonus damage,
    // one repeat and no coming attack.
    float AdditionalDamage() const override { return additionalDamage; }
    int NextAttackRepeatAmount() const override { return nextAttackRepeats; }
    bool HasNextAttack() const override { return hasNextAttack; }
};

// The player, whose death and revival offer can be seen.
class TestPlayer : public PlayerManager {
    ENGINE_COMPONENT(TestPlayer)
public:
    int deaths = 0;
    // Stays at -1 until an offer is made, so an offer for 0 damage can be told from none.
    float revivalOffered = -1;
    void Die(float) override {
        ++deaths;
        isDead = true;
    }
    // Just notes the damage; nobody is revived and no choice is shown.
    void OfferRevival(float damage) override { revivalOffered = damage; }
};

// A relic or curse that logs its member name when it procs.
template <class Base>
class ProcProbe : public Base {
public:
    // Shared with the fixture, and a clone copies the pointer, so procs of the clone land in the
    // same log.
    std::shared_ptr<std::vector<std::string>> procs;
    // Copies the probe as a probe; through the base's version a clone would lose the logging.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ProcProbe>(*this); }
    void Proc() override {
        // Decided at compile time from the base class, because relics and curses have separate
        // enumerations with separate name tables.
        if constexpr (std::is_same_v<Base, Relic>)
            procs->emplace_back(relicTypeNames.MemberName(this->type));
        else
            procs->emplace_back(curseTypeNames.MemberName(this->type));
    }
};

// The key is stored with the data because recorders for different keys write to one log.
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
    // The log belongs to the fixture, so events of all keys end up in one sequence, in the order
    // they were delivered.
    void Record(engine::Value data) { log->push_back({key, std::move(data)}); }
    const engine::MethodTable& Methods() const override {
        // The name must be the one passed to the observer manager when the recorder is added, as
        // the call is made by that string.
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("Record", &EventRecorder::Record);
        return table;
    }
};

class CombatFixture : public ::testing::Test {
public:
    void SetUp() override {
        StartBareEngine();
        // The logs are emptied rather than replaced, so pointers to them that were handed out
        // earlier stay valid.
        enemies.clear();
        relicProcs->clear();
        curseProcs->clear();
        events->clear();
        queue->records.clear();
        // Loaded resources are dropped along with the change of directory, so that content is read
        // from the test fixtures instead of being served from memory.
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(mb::test::FixturePath("combat/fixtures"));
        StatusTemplates::Clear();
        ResetSeams();
        // Queue and fight are global installations that replace whatever was there, so both must
        // be in place before a combatant is made.
        EffectQueue::Install(queue);
        fight = std::make_shared<StubFight>();
        FightView::Install(fight);
        // Comes last because initializing the player needs the engine, the content, the queue and
        // the fight.
        player = MakePlayer();
    }

    void TearDown() override {
        // Seams and templates are reset while the engine is still running; then it stops, and the
        // content directory goes back to the real one for the suites that follow.
        ResetSeams();
        StatusTemplates::Clear();
        StopBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    }

    // Makes the combatant but doesn't enter it into the fight; that is left to the caller.
    TestCombatant* MakeCombatant(const std::string& name, bool isPlayer, int health) {
        auto* object = engine::GameObject::Create(name);
        auto* combatant = object->AddComponent<TestCombatant>();
        combatant->isPlayer = isPlayer;
        combatant->baseMaxHealth = health;
        combatant->currentHealth = health;
        // Health and side are set beforehand, since initializing works from those fields.
        combatant->Initialize(false);
        return combatant;
    }
    TestPlayer* MakePlayer() {
        auto* made = engine::GameObject::Create("Player")->AddComponent<TestPlayer>();
        made->baseMaxHealth = 100;
        made->currentHealth = 100;
        // The canvas and the floating text templates are given before initializing, so that status
        // changes have something to show their text with.
        made->canvas = engine::GameObject::Create("Canvas");
        made->floatingStatusTextPrefab = MakeFloatingTemplate("Floating");
        made->floatingText = MakeFloatingTemplate("FloatingNumber");
        made->Initialize(false);
        return made;
    }
    TestCombatant* AddEnemy(int health = 100) {
        // Names count up from Enemy0, as the list's size is read before the new enemy is added.
        enemies.push_back(MakeCombatant("Enemy" + std::to_string(enemies.size()), false, health));
        // The enemy goes into both lists: the test's own for access and the fight's for code that
        // asks who is on the field.
        fight->enemies.emplace_back(enemies.back());
        return enemies.back();
    }
    // A relic or curse of that member name, held by the player from now on.
    void GiveRelic(const std::string& name, int X) {
        auto* relic = engine::GameObject::Create(name)->AddComponent<ProcProbe<Relic>>();
        // The name must be a member of the enumeration, because the lookup's result is
        // dereferenced without a check.
        relic->type = *relicTypeNames.FromName(name);
        relic->X = X;
        relic->procs = relicProcs;
        player->relics.emplace_back(relic);
    }
    void GiveCurse(const std::string& name) {
        auto* curse = engine::GameObject::Create(name)->AddComponent<ProcProbe<Curse>>();
        curse->type = *curseTypeNames.FromName(name);
        curse->procs = curseProcs;
        player->curses.emplace_back(curse);
    }
    // Takes them from the player but leaves the log of earlier procs as it is.
    void TakeCurses() { player->curses.clear(); }

    // Records the events of these keys from now on.
    void Listen(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // One object per key, since a recorder knows a single key and the callback itself
            // doesn't say which event it was called for.
            auto* object = engine::GameObject::Create("Listener " + key);
            auto* recorder = object->AddComponent<EventRecorder>();
            recorder->key = key;
            recorder->log = events;
            ObserverManager::GetInstance().AddObserver(key, "Record", object);
        }
    }
    // The keys in order of delivery, for tests that check a sequence and not the data.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const PostedEvent& e : *events)
            keys.push_back(e.key);
        return keys;
    }
    // Gives the first event of that key, or null if there was none. The pointer leads into the
    // log, so it mustn't be kept while further events are recorded, as the vector may move its
    // contents.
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
    // Advances by one frame of a sixtieth of a second, for work that waits until the next frame.
    void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<std::vector<PostedEvent>> events = std::make_shared<std::vector<PostedEvent>>();
    std::shared_ptr<StubFight> fight;
    // Owned by the engine, as are the enemies below; these pointers are good until teardown stops
    // it.
    TestPlayer* player = nullptr;
    std::vector<TestCombatant*> enemies;
    std::shared_ptr<std::vector<std::string>> relicProcs = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> curseProcs = std::make_shared<std::vector<std::string>>();
};

}  // namespace mb::test
