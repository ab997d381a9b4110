/*
 * Checks where the board's effect queue inserts its records and in which frame each one runs.
 * While a test holds the master lock nothing is taken from the queue, so its content can be built
 * up and read with Describe. Once the lock is released, the queue drains as frames run, and
 * FightRecorder callbacks write key and frame into a shared log. Tests on order read the keys;
 * tests on timing subtract frames.
 */
#include "FightFixture.hpp"

#include "combat/EffectQueue.hpp"
#include "relics/Relic.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;

namespace {
// Answers an event by queueing a record at the head of the queue, with a callback object.
class Reactor : public engine::Component {
    ENGINE_COMPONENT(Reactor)
public:
    engine::Ref<engine::Component> callback;
    void React() {
        // The record has neither effects nor a target, so all it does is call Proc on the
        // callback. The true puts it at the head, which lets a later reaction overtake an earlier
        // one.
        EffectQueue::Current().ResolveEffects({}, nullptr, nullptr, true, callback.get(), "Proc", false,
                                              false);
    }
    const engine::MethodTable& Methods() const override {
        // Observers call methods by name, so the text here must match the one given to
        // AddObserver. The table extends that of the base class and is built once.
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("React", &Reactor::React);
        return table;
    }
};

// What each queued record is, in queue order: pauses by their length, state changes by state,
// head records by their callback name.
std::vector<std::string> Describe(const std::list<EffectResolver>& queue) {
    std::vector<std::string> out;
    for (const EffectResolver& r : queue) {
        // The first matching test wins, and the callback name is what remains when no other
        // applies. A pause of 0.5 s reads "wait 50".
        std::string text = r.changeGameState    ? std::string(gameStateNames.MemberName(r.gameState))
                           : r.IsPause()        ? "wait " + std::to_string(static_cast<int>(r.waitTime * 100))
                           : r.enemy.Identity() ? "enemy"
                           : r.IsCardPlay()     ? "play"
                           : !r.customEffectString.empty() ? r.customEffectString
                                                           : r.callbackMethodName;
        // The star marks a record that opens a new group.
        if (r.newGroup) text += "*";
        out.push_back(text);
    }
    return out;
}

class EffectQueueTest : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        // Ten equal cards make every drawn hand the same, whatever the shuffle.
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
    static void Head(const std::string& name) {
        // No effects and no callback object: the name serves only to recognize the record in
        // Describe.
        Board().ResolveEffects({}, nullptr, nullptr, true, nullptr, name, false, true);
    }
};
}  // namespace

TEST_F(EffectQueueTest, ARecordAtTheHeadOfAnEmptyQueueOpensNoGroup) {
    // Without the lock the board could take the record before it is read.
    MasterManager::Lock();
    Head("a");
    EXPECT_EQ(Describe(Board().effectQueue), std::vector<std::string>{"a"});
    MasterManager::Unlock();
}

TEST_F(EffectQueueTest, GroupInsertionGoesToTheEndOfTheCurrentGroup) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        std::vector<std::string> expected;
    };
    // One rule covers the three rows: the pause goes in front of the first group opener, or to the
    // tail if there is none. In the last row "a" belongs to no opener, so the pause lands between
    // it and ENEMYTURN.
    const std::vector<Case> cases = {
        {"only group openers: the very head",
         [] {
             Board().ResolveGameState(GameState::STARTOFENEMYTURN);
             Board().ResolveEnemyAttack(EnemyAt(0));
         },
         {"wait 50", "STARTOFENEMYTURN*", "enemy*"}},
        {"no group opener: the tail",
         [] {
             Head("b");
             Head("a");
         },
         {"a", "b", "wait 50"}},
        {"before the first opener",
         [] {
             Board().ResolveGameState(GameState::ENEMYTURN);
             Head("a");
             Board().ResolveEnemyAttack(EnemyAt(0));
         },
         {"a", "wait 50", "ENEMYTURN*", "enemy*"}},
    };
    MasterManager::Lock();
    for (const Case& c : cases) {
        Board().effectQueue.clear();
        c.fill();
        Board().ResolveWait(0.5f);
        EXPECT_EQ(Describe(Board().effectQueue), c.expected) << c.name;
    }
    // Emptied before the lock is released, so that the leftover records do not run.
    Board().effectQueue.clear();
    MasterManager::Unlock();
}

TEST_F(EffectQueueTest, ACardPlayWaitsBehindAnEnemyActionButIsRefusedBehindAStateChange) {
    MasterManager::Lock();
    Board().ResolveEnemyAttack(EnemyAt(0));
    CardObject* accepted = HandAt(0);
    accepted->PlayCard(EnemyAt(0));
    EXPECT_EQ(Describe(Board().effectQueue), (std::vector<std::string>{"enemy*", "play*"}));
    EXPECT_EQ(accepted->currentState, CardObject::State::INQUEUEPLAYED);

    // The card already accepted keeps its place; the state change only turns away plays that come
    // after it.
    Board().ResolveGameState(GameState::ENDOFPLAYERTURN);
    CardObject* refused = HandAt(1);
    refused->PlayCard(EnemyAt(0));
    EXPECT_EQ(Describe(Board().effectQueue),
              (std::vector<std::string>{"enemy*", "play*", "ENDOFPLAYERTURN*"}));
    EXPECT_EQ(refused->currentState, CardObject::State::INHAND);
    EXPECT_TRUE(Board().IsInHand(refused));
    // Still the full energy: the refused card costs nothing, and the accepted one is paid when it
    // resolves, not when it is queued.
    EXPECT_EQ(Player().currentEnergy, 3);
    MasterManager::Unlock();
}

TEST_F(EffectQueueTest, ReactionsQueuedAtTheHeadRunNewestFirstBeforeAnEarlierCardPlay) {
    Listen({Event::EARLYONCARDUSE});
    std::vector<FightRecorder*> callbacks;
    for (const char* name : {"a", "b", "c"}) {
        auto* object = engine::GameObject::Create(name);
        auto* recorder = object->AddComponent<FightRecorder>();
        recorder->key = name;
        recorder->log = log;
        callbacks.push_back(recorder);
    }
    // The card play goes in first, and each callback is then put in front of everything, giving c,
    // b, a, play. The lock keeps the queue still until all four are in.
    MasterManager::Lock();
    HandAt(0)->PlayCard(EnemyAt(0));
    for (FightRecorder* callback : callbacks)
        Board().ResolveEffects({}, nullptr, nullptr, true, callback, "Proc", false, false);
    MasterManager::Unlock();
    RunUntilSettled();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"Proc c", "Proc b", "Proc a", "EARLYONCARDUSE"}));
    // One record per frame.
    EXPECT_EQ(FrameOf("EARLYONCARDUSE") - FrameOf("Proc c"), 3);
}

TEST_F(EffectQueueTest, NothingStartsWhileAFadeHoldsTheLock) {
    auto* object = engine::GameObject::Create("callback");
    auto* callback = object->AddComponent<FightRecorder>();
    callback->key = "a";
    callback->log = log;
    // The fade takes the lock, so the record queued next has to wait until it ends.
    MasterManager::instance->FadeIn();
    Board().ResolveEffects({}, nullptr, nullptr, true, callback, "Proc", false, false);
    long long released = -1;
    // The limit of 120 frames ends the loop even if the callback does not come.
    for (int i = 0; i < 120 && log->empty(); ++i) {
        game->RunFrames(1);
        // Keeps the first frame after which the lock is free.
        if (released < 0 && Lock() == 0) released = engine::Time::frameCount;
    }
    ASSERT_GT(released, 0);
    // The fade gives the lock back in its own step, before the board's pump of that frame.
    EXPECT_EQ(FrameOf("Proc a"), released);
}

// Card A hits an enemy whose status reacts (s); a relic reacts to the attack (r); card B was
// played before A finished. The queue runs r (after its 0.4 s wait), s, A's exit, then B.
TEST_F(EffectQueueTest, TheWorkedExampleFrameByFrame) {
    auto* relicObject = engine::GameObject::Create("Relic");
    // A Relic on the callback's object is what makes its record wait 0.4 s; the status object
    // below has none and runs without a pause.
    relicObject->AddComponent<Relic>();
    auto* relic = relicObject->AddComponent<FightRecorder>();
    relic->key = "r";
    relic->log = log;
    auto* statusObject = engine::GameObject::Create("Status");
    auto* status = statusObject->AddComponent<FightRecorder>();
    status->key = "s";
    status->log = log;
    auto reactTo = [](const std::string& key, engine::Component* callback) {
        auto* object = engine::GameObject::Create("Reactor " + key);
        object->AddComponent<Reactor>()->callback = callback;
        ObserverManager::GetInstance().AddObserver(key, "React", object);
    };
    reactTo(ObserverManager::Key(Event::DIRECTDAMAGETAKEN, EnemyAt(0)->id), status);
    reactTo(ObserverManager::Key(Event::ONATTACKCARDUSE), relic);
    Listen({Event::EARLYONCARDUSE, Event::ONCARDDISCARD});

    CardObject* a = HandAt(0);
    CardObject* b = HandAt(1);
    // Both plays are queued under the lock, so B is already waiting when A begins.
    MasterManager::Lock();
    a->PlayCard(EnemyAt(0));
    b->PlayCard(EnemyAt(0));
    MasterManager::Unlock();
    game->RunFrames(1);  // A resolves in one step
    // The hit queues s, then the attack event puts r in front of it. A's exit stands behind both
    // but ahead of B.
    EXPECT_EQ(Describe(Board().effectQueue), (std::vector<std::string>{"Proc", "Proc", "Discard", "play*"}));
    RunUntilSettled();
    const std::vector<std::string> card = {"EARLYONCARDUSE", "Proc r", "Proc s", "ONCARDDISCARD"};
    std::vector<std::string> expected = card;
    expected.insert(expected.end(), card.begin(), card.end());
    EXPECT_EQ(Keys(), expected);
    const long long start = FrameOf("EARLYONCARDUSE");
    // 0.4 s is 24 frames at 60 per second. Counted from A's start, r runs at 25, s at 26, the exit
    // at 27 and B starts at 28.
    EXPECT_EQ(FrameOf("Proc r") - start, 1 + 24);  // taken next frame, then 0.4 s
    EXPECT_EQ(FrameOf("Proc s") - FrameOf("Proc r"), 1);
    EXPECT_EQ(FrameOf("ONCARDDISCARD") - FrameOf("Proc s"), 1);
    EXPECT_EQ(FrameOf("EARLYONCARDUSE", 1) - FrameOf("ONCARDDISCARD"), 1);
    // Two Slash cards at 6 damage each.
    EXPECT_EQ(EnemyAt(0)->currentHealth, EnemyAt(0)->baseMaxHealth - 12);
}
