/*
 * Plays cards and queues reactions in a running fight, then checks how they resolve: the pauses
 * between effects, the choice of targets, duplicate casts, refused plays and failures in the
 * middle of a resolution. Each test queues its work, lets RunUntilSettled drain the queue, and
 * then reads health, hand and energy or the shared log. Frame counts come from the log, so the
 * events to be measured must be listened to before the card is played.
 */
#include "FightFixture.hpp"

#include <stdexcept>

#include "engine/Log.hpp"
#include "relics/Relic.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;
using E = CardEffect::EffectType;
using T = CardEffect::TargetType;

namespace {
class Thrower : public engine::Component {
    ENGINE_COMPONENT(Thrower)
public:
    void Proc() { throw std::runtime_error("a reaction went wrong"); }
    const engine::MethodTable& Methods() const override {
        // The queue finds Proc by this name, so the exception is raised inside the resolution of a
        // record.
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("Proc", &Thrower::Proc);
        return table;
    }
};

// Calls up one more enemy the first time it hears its event: a summon in the middle of a hit.
class Summoner : public engine::Component {
    ENGINE_COMPONENT(Summoner)
public:
    engine::Ref<Enemy> summoned;
    void Summon() {
        // The event comes again with the second repeat of the area hit; without this check a
        // second enemy would be summoned.
        if (summoned) return;
        auto* object = engine::GameObject::Create("Summoned", &BoardManager::instance->gameObject());
        Enemy* enemy = Enemy::AddKind(*object, "Scarecrow");
        // Set before Initialize, so that the value is in place when the enemy is set up.
        enemy->hpFrom = 10;
        enemy->Initialize(false);
        summoned = enemy;
    }
    const engine::MethodTable& Methods() const override {
        // Must match the method name passed to AddObserver.
        static const engine::MethodTable table =
            engine::MethodTable(engine::Component::Methods()).Add("Summon", &Summoner::Summon);
        return table;
    }
};

class EffectResolutionTest : public FightFixture {
public:
    // Leaves the fight unstarted, because each test chooses its own encounter: one enemy by
    // default, or "TwoEnemies".
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
    }
    static void SetFastMode(bool on) { SaveLoadManager::Get().settingsSaveData.fastMode = on; }
    FightRecorder* Callback(const std::string& name, bool withRelic = false) {
        auto* object = engine::GameObject::Create(name);
        // The Relic component alone turns the callback into one that gets the relic wait.
        if (withRelic) object->AddComponent<Relic>();
        auto* recorder = object->AddComponent<FightRecorder>();
        recorder->key = name;
        recorder->log = log;
        return recorder;
    }
    // Frames from the payment of a play to its last card-use event.
    int PlayFrames(std::vector<std::shared_ptr<CardEffect>> effects) {
        // Cleared so that FrameOf finds the events of this play and not those of an earlier one.
        // The caller must already be listening to both events.
        log->clear();
        GiveCard(MakeCard(std::move(effects)))->PlayCard(EnemyAt(0));
        RunUntilSettled();
        return static_cast<int>(FrameOf("ONCARDUSE") - FrameOf("EARLYONCARDUSE"));
    }
    // Holds for enemies that began at full health; a test that sets currentHealth itself has to
    // compare health directly.
    static int Damage(const Enemy* e) { return e->baseMaxHealth - e->currentHealth; }
};
}  // namespace

TEST_F(EffectResolutionTest, CardEffectsArePacedAndFastModeHalvesThePauses) {
    StartFight();
    Listen({Event::EARLYONCARDUSE, Event::ONCARDUSE});
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<CardEffect>> effects;
        int normal;
        int fast;
    };
    // One pause is 9 frames, or 5 in fast mode, since half of 9 is 4.5 and a pause ends on a whole
    // frame. Three hits have two pauses between them: 18 and 10. A single hit has none, so the
    // payment and the last event share a frame.
    const std::vector<Case> cases = {
        {"one hit", {MakeEffect(E::DAMAGE, T::PICKEDTARGET, "1")}, 0, 0},
        {"three hits: a pause before the second and third",
         {MakeEffect(E::DAMAGE, T::PICKEDTARGET, "1", 3)},
         18,
         10},
        {"two effects: one pause",
         {MakeEffect(E::ARMOR, T::SELF, "1"), MakeEffect(E::ARMOR, T::SELF, "1")},
         9,
         5},
        {"draws repeat without a pause; the next effect still waits",
         {MakeEffect(E::DRAWCARD, T::NONE, "0", 3), MakeEffect(E::ARMOR, T::SELF, "1")},
         9,
         5},
    };
    for (const Case& c : cases) {
        SetFastMode(false);
        EXPECT_EQ(PlayFrames(c.effects), c.normal) << c.name;
        SetFastMode(true);
        EXPECT_EQ(PlayFrames(c.effects), c.fast) << c.name << " (fast)";
    }
}

TEST_F(EffectResolutionTest, PausesAndTheRelicWaitFollowFastModeAndTheEnemies) {
    StartFight();
    struct Case {
        const char* name;
        bool fast;
        bool relic;
        bool enemies;
        int frames;
    };
    // Fast mode halves an ordinary pause, 18 to 9 frames, but cuts the relic wait to a quarter, 24
    // to 6. With no enemy on the board the relic does not wait at all.
    const std::vector<Case> cases = {
        {"pause of 0.3 s", false, false, true, 18},
        {"pause in fast mode", true, false, true, 9},
        {"relic with an enemy on the board", false, true, true, 24},
        {"relic in fast mode", true, true, true, 6},
        {"relic with no enemy left", false, true, false, 0},
    };
    for (const Case& c : cases) {
        log->clear();
        SetFastMode(c.fast);
        // A copy of the list, put back after the run, so that the row without enemies does not
        // change the fight for later rows.
        const std::vector<engine::Ref<Enemy>> enemies = Board().enemyList;
        if (!c.enemies) Board().enemyList.clear();
        FightRecorder* callback = Callback(c.name, c.relic);
        // Holds the queue until the pause and the callback are both in it.
        MasterManager::Lock();
        if (!c.relic) Board().ResolveWait(0.3f);
        Board().ResolveEffects({}, nullptr, nullptr, false, callback, "Proc", false, false);
        MasterManager::Unlock();
        // The next frame is the first that can take a record. A 0.3 s pause then gives 18 + 1 = 19
        // frames until the callback, as the pause is a record of its own.
        const long long start = engine::Time::frameCount + 1;
        RunUntilSettled();
        Board().enemyList = enemies;
        // A pause's record and the record after it each start one frame after the one before.
        EXPECT_EQ(FrameOf("Proc " + std::string(c.name)) - start, c.frames + (c.relic ? 0 : 1)) << c.name;
    }
}

TEST_F(EffectResolutionTest, RandomTargetsAreRememberedForSameRandomAndAreaHitsEveryEnemy) {
    StartFight("TwoEnemies");
    // The first effect has no earlier draw to repeat and hits nobody, so its 1 damage appears
    // nowhere. The other two add up to 3 + 10 = 13 on one enemy.
    GiveCard(MakeCard({MakeEffect(E::DAMAGE, T::SAMERANDOM, "1"), MakeEffect(E::DAMAGE, T::RANDOM, "3"),
                       MakeEffect(E::DAMAGE, T::SAMERANDOM, "10")}))
        ->PlayCard(EnemyAt(0));
    RunUntilSettled();
    const int left = Damage(EnemyAt(0));
    const int right = Damage(EnemyAt(1));
    // Nothing before the first RANDOM; then both hits on the one enemy it drew.
    EXPECT_TRUE((left == 13 && right == 0) || (left == 0 && right == 13)) << left << " " << right;

    // Fixed health makes the result plain: two repeats of 4 leave 30 - 8 = 22 on both, although
    // only one enemy was picked as the target.
    EnemyAt(0)->currentHealth = EnemyAt(1)->currentHealth = 30;
    GiveCard(MakeCard({MakeEffect(E::DAMAGE, T::AOE, "4", 2)}))->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_EQ(EnemyAt(0)->currentHealth, 22);
    EXPECT_EQ(EnemyAt(1)->currentHealth, 22);
}

TEST_F(EffectResolutionTest, AnAreaHitStrikesTheEnemiesListedWhenItsRepeatBegan) {
    StartFight("TwoEnemies");
    auto* summoner = engine::GameObject::Create("Summoner")->AddComponent<Summoner>();
    // Tied to the first enemy, so the summon happens while the first repeat is still striking.
    ObserverManager::GetInstance().AddObserver(ObserverManager::Key(Event::DIRECTDAMAGETAKEN, EnemyAt(0)->id),
                                               "Summon", &summoner->gameObject());
    GiveCard(MakeCard({MakeEffect(E::DAMAGE, T::AOE, "1", 2)}))->PlayCard(EnemyAt(0));
    RunUntilSettled();
    ASSERT_EQ(Board().enemyList.size(), 3u);
    EXPECT_EQ(Damage(EnemyAt(0)), 2);
    EXPECT_EQ(Damage(EnemyAt(1)), 2);
    // The targets are listed anew for each repeat, but not during one. The newcomer therefore
    // misses the first and takes 1, while the others take 2.
    EXPECT_EQ(Damage(summoner->summoned.get()), 1);  // joined during the first repeat, hit by the second
}

TEST_F(EffectResolutionTest, ADuplicateCastNeverHitsTheCurrentTargetWhenThereIsAnother) {
    StartFight("TwoEnemies");
    // Makes the next card play resolve a second time as a duplicate, and is used up by that play.
    Board().mirrorUsed = true;
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    // The original hits the picked enemy and the duplicate goes to the other one, 6 damage each.
    EXPECT_EQ(Damage(EnemyAt(0)), 6);
    EXPECT_EQ(Damage(EnemyAt(1)), 6);
    EXPECT_FALSE(Board().mirrorUsed);
    EXPECT_EQ(Board().GetCurrentHandSize(), 4);
    EXPECT_EQ(Deck::discardPile.size(), 1u);  // the duplicate reaches no pile
    EXPECT_EQ(Player().currentEnergy, 2);     // and costs nothing
}

TEST_F(EffectResolutionTest, ADuplicateCastWithOneEnemyHitsThatEnemy) {
    StartFight();
    Board().mirrorUsed = true;
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    // With nobody else to choose, both casts land on the same enemy: 6 + 6.
    EXPECT_EQ(Damage(EnemyAt(0)), 12);
}

// The duplicate of a multicast copy is paid with a soul shard; with none left it is refused,
// and goes instead of joining the hand as a card the player never owned.
TEST_F(EffectResolutionTest, ARefusedDuplicateIsDroppedNotPutIntoTheHand) {
    StartFight();
    Player().ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 1);
    Player().GetBuffDebuffFromType(BuffDebuffType::SOULSHARD)->isFirstTurn = false;
    Board().DrawMulticast("Slash", 0);
    // The opening hand fills places 0 to 4, so the multicast copy is the sixth card.
    CardObject* copy = HandAt(5);
    ASSERT_TRUE(copy->card->isMulticast);
    Listen({Event::EARLYONCARDUSE});
    Board().mirrorUsed = true;
    // This play spends the only shard, which leaves none for the duplicate.
    copy->PlayCard(EnemyAt(0));
    RunUntilSettled();
    // Further frames give a late return to the hand, or a delayed removal of the object, time to
    // show.
    game->RunFrames(60);
    EXPECT_EQ(Keys(), std::vector<std::string>{"EARLYONCARDUSE"});  // the duplicate never resolved
    EXPECT_EQ(Board().GetCurrentHandSize(), 5);
    for (const engine::Ref<CardObject>& card : Board().hand)
        EXPECT_FALSE(card->isDuplicate);
    EXPECT_EQ(Damage(EnemyAt(0)), 6);
    // Counts the objects under the hand as well as the list, since a dropped card could be missing
    // from the list and still exist on the board.
    EXPECT_EQ(Board().handTransform->childCount(), 5);  // the dropped duplicate is gone
}

TEST_F(EffectResolutionTest, ARefusedOrdinaryPlayReturnsToTheHandUnpaid) {
    StartFight();
    // Set after the fight has started, which leaves the player with 3 energy.
    Player().currentEnergy = 0;
    CardObject* card = HandAt(0);
    card->PlayCard(EnemyAt(0));
    RunUntilSettled();
    // Unlike a refused duplicate, a card the player owns goes back to where it came from.
    EXPECT_EQ(card->currentState, CardObject::State::INHAND);
    EXPECT_TRUE(Board().IsInHand(card));
    EXPECT_EQ(Damage(EnemyAt(0)), 0);
}

// Reactions may carry a card's own value expressions; they are read as expressions, not as
// plain numbers, so they cannot stop the resolution that holds the lock.
TEST_F(EffectResolutionTest, AReactionsDamageIsReadAsAValueExpression) {
    StartFight();
    Board().ResolveEffects({MakeEffect(E::DAMAGE, T::PICKEDTARGET, "2*3+1")}, EnemyAt(0), nullptr, true,
                           nullptr, "", false, false);
    RunUntilSettled();
    // Multiplication binds first: 2 * 3 + 1 = 7, not 8.
    EXPECT_EQ(Damage(EnemyAt(0)), 7);
}

TEST_F(EffectResolutionTest, AReactionsSelfDamageTakesHealthPastArmorAndCountsAsLostHealth) {
    StartFight();
    Listen({Event::PLAYERLOSEHP});
    Player().GainArmor(10);
    Board().ResolveEffects({MakeEffect(E::DAMAGE, T::SELF, "4")}, nullptr, nullptr, true, nullptr, "", false,
                           false);
    RunUntilSettled();
    // The player starts this fight with 70 health, so the full 4 is lost although 10 armor was
    // there to absorb it.
    EXPECT_EQ(Player().currentHealth, 66);
    EXPECT_EQ(Player().currentArmor, 10);
    EXPECT_EQ(Keys(), std::vector<std::string>{"PLAYERLOSEHP"});
}

TEST_F(EffectResolutionTest, AnExceptionInsideAResolutionGivesTheLockBack) {
    StartFight();
    std::vector<std::string> exceptions;
    // The hook refers to the local list, so it must be removed before the test returns. That
    // happens ahead of the ASSERT, which can leave the function early.
    const int hook = engine::Log::AddHook([&exceptions](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::EXCEPTION) exceptions.push_back(m.text);
    });
    auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
    FightRecorder* after = Callback("after");
    Board().ResolveEffects({}, nullptr, nullptr, false, thrower, "Proc", false, false);
    // Queued behind the failing record: that it still runs shows that the queue goes on after the
    // exception.
    Board().ResolveEffects({}, nullptr, nullptr, false, after, "Proc", false, false);
    RunUntilSettled();
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(Lock(), 0);
    ASSERT_EQ(exceptions.size(), 1u);
    // A search for part of the text, since the log may add words of its own around the message.
    EXPECT_NE(exceptions[0].find("a reaction went wrong"), std::string::npos);
    EXPECT_EQ(Keys(), std::vector<std::string>{"Proc after"});
}

TEST_F(EffectResolutionTest, ACardWhoseObjectIsBeingDestroyedIsDroppedUnpaid) {
    StartFight();
    Listen({Event::EARLYONCARDUSE});
    CardObject* card = HandAt(0);
    MasterManager::Lock();
    card->PlayCard(EnemyAt(0));
    // The play is already queued when its card is discarded, and the lock keeps the board from
    // reaching it in between. The record thus outlasts its card and has to be dropped when its
    // turn comes.
    card->Discard();
    MasterManager::Unlock();
    RunUntilSettled();
    EXPECT_TRUE(log->empty());
    // No energy is taken, because a card is paid only when its play begins to resolve.
    EXPECT_EQ(Player().currentEnergy, 3);
}
