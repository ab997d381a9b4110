// The stance, phase and sleep kinds: their decisions against a scripted enemies' stream, and the
// health losses and status call-backs that switch their patterns.
#include <gtest/gtest.h>

#include "ScriptedEnemy.hpp"
#include "Seams.hpp"

#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "RecordingQueue.hpp"
#include "combat/EffectQueue.hpp"
#include "core/ObserverManager.hpp"
#include "enemies/StanceEnemies.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {

using Picks = std::vector<std::string>;
using T = BuffDebuffType;
using E = ObserverManager::EventType;

// Drives single enemies on a bare engine with a recording effect queue instead of a whole fight.
// Each test feeds an enemy its random draws through a script, lets Run take a number of decisions,
// and compares the picked intents by name. Between runs it takes health away or posts a damage
// event, then checks that the enemy's mode and its pending intent changed.
class StanceEnemiesTest : public ::testing::Test {
public:
    // Clears the seams, loaded resources and status templates before the test as well as after it,
    // so nothing cached by an earlier test in the process is reused. The content directory is set
    // before an enemy is made.
    void SetUp() override {
        test::ResetSeams();
        test::StartBareEngine();
        engine::Resources::UnloadAll();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        StatusTemplates::Clear();
        EffectQueue::Install(queue);
    }
    void TearDown() override {
        test::ResetSeams();
        StatusTemplates::Clear();
        test::StopBareEngine();
        engine::Resources::UnloadAll();
    }
    // Sets the starting, maximum and current health alike, so the enemy begins unhurt and a loss
    // can be read straight against the maximum: with the default 100, losing 50 lands exactly on
    // half.
    template <class K>
    test::Scripted<K>& Make(int health = 100) {
        auto& enemy = test::MakeScripted<K>();
        enemy.hpFrom = enemy.baseMaxHealth = enemy.currentHealth = health;
        return enemy;
    }
    // One step of a sixtieth of a second. Start steps and a status's first run happen in a frame,
    // so a test that relies on them has to call this after making the enemy.
    static void RunFrame() { engine::Runtime::Get().Frame(1.0f / 60); }

    // The framework builds a new fixture object for each test, so each one installs its own empty
    // queue.
    std::shared_ptr<test::RecordingQueue> queue = std::make_shared<test::RecordingQueue>();
};

TEST_F(StanceEnemiesTest, TheTurtleSwitchesToDefenceWhenItsStanceIsWornDownAndBackAfterItsCycle) {
    auto& turtle = Make<DragonTurtle>(200);
    RunFrame();  // its start step decides and takes its stance
    RunFrame();  // the stance's first run
    EXPECT_EQ(turtle.nextAttack, turtle.Intent("stretch"));
    EXPECT_EQ(turtle.StatusStacks(T::SWITCHSTANCE), 45);
    // Treats the pending pick as carried out, so that the next decision follows on from it.
    turtle.previousAttack = turtle.nextAttack;
    EXPECT_EQ(test::Run(turtle, 1), (Picks{"savageBite"}));
    turtle.LoseHealth(30, nullptr, true, false);
    EXPECT_TRUE(turtle.isOffenseModeOn);
    // The loss wears the stance down point for point: 45 - 30 leaves 15, and the turtle stays on
    // the offensive. The next loss of 20 is more than those 15, so the stance breaks.
    EXPECT_EQ(turtle.StatusStacks(T::SWITCHSTANCE), 15);
    turtle.LoseHealth(20, nullptr, true, false);
    EXPECT_FALSE(turtle.isOffenseModeOn);
    EXPECT_EQ(turtle.nextAttack, turtle.Intent("interrupted"));
    // The worn-out status is looked for only after another frame has passed.
    RunFrame();
    EXPECT_EQ(turtle.GetBuffDebuffFromType(T::SWITCHSTANCE), nullptr);

    turtle.previousAttack = turtle.nextAttack;
    EXPECT_EQ(test::Run(turtle, 4), (Picks{"rollAttack", "trample", "twinClaw", "switchOffenseMode"}));
    // Picking the switch does not change the mode; playing its additional effects does. The stance
    // comes back with 90 stacks, twice the first 45.
    turtle.PlayAdditionalEffects();
    EXPECT_TRUE(turtle.isOffenseModeOn);
    EXPECT_EQ(turtle.StatusStacks(T::SWITCHSTANCE), 90);
    EXPECT_EQ(test::Run(turtle, 1), (Picks{"stretch"}));
}

TEST_F(StanceEnemiesTest, ABrokenPangolinIsInterruptedThenBitesThenCurlsUpAgain) {
    auto& pangolin = Make<Pangolin>();
    pangolin.script = {1};
    RunFrame();  // its start step decides and curls up
    RunFrame();  // the shell's first run
    EXPECT_EQ(pangolin.nextAttack, pangolin.Intent("furySwipes"));
    // Posts the event under this pangolin's own id without touching its health, so it is the four
    // messages that break the shell.
    for (int hit = 0; hit < 4; ++hit)
        ObserverManager::GetInstance().PostMessage(ObserverManager::Key(E::DIRECTHPDAMAGETAKEN, pangolin.id),
                                                   2);
    EXPECT_FALSE(pangolin.isHardShellOn);
    EXPECT_EQ(pangolin.nextAttack, pangolin.Intent("interrupted"));
    pangolin.previousAttack = pangolin.nextAttack;
    EXPECT_EQ(test::Run(pangolin, 2), (Picks{"bite", "toughen"}));
    EXPECT_TRUE(pangolin.isHardShellOn);
    // Only the opening swipe used a draw; the bite and the curling up are fixed steps after the
    // interruption.
    EXPECT_EQ(pangolin.draws.size(), 1u);
}

TEST_F(StanceEnemiesTest, PangolinSwipesAtMostTwiceInARowAndAlwaysAfterItsGuard) {
    auto& pangolin = Make<Pangolin>();
    pangolin.script = {2, 1, 0};
    // Two swipes, the cap forces the guard without a draw, a swipe follows it without one, and a
    // draw of 0 guards.
    EXPECT_EQ(test::Run(pangolin, 5),
              (Picks{"furySwipes", "furySwipes", "scaledSkin", "furySwipes", "scaledSkin"}));
    EXPECT_EQ(pangolin.draws.size(), 3u);
}

TEST_F(StanceEnemiesTest, TheFallenPaladinsPhasesFromTheStart) {
    auto& paladin = Make<FallenPaladin>(100);
    // n 0 defensive, n 1 bulk (b 1), n 2 strike without a draw, n 3 slash (b 2), n 4 aura.
    paladin.script = {1, 2};
    EXPECT_EQ(test::Run(paladin, 5),
              (Picks{"defensiveStance", "bulkUp", "sinisterStrike", "slash", "auraOfDespair"}));
    // Five decisions used two draws, for the bulk and the slash.
    EXPECT_EQ(paladin.draws.size(), 2u);
    // Leaves 40 of 100. The loss only raises a flag; the blessing itself is picked at the next
    // decision, ahead of the new phase's pattern.
    paladin.LoseHealth(60, nullptr, true, false);
    EXPECT_TRUE(paladin.useDarkBlessingNextTurn);
    paladin.script = {0, 1};
    EXPECT_EQ(test::Run(paladin, 5),
              (Picks{"darkBlessing", "defensiveStance", "sinisterStrike", "bulkUp", "corrupt"}));
    EXPECT_EQ(paladin.consecAttackNotUsedCounter, 3);  // the second phase draws leave it alone
}

TEST_F(StanceEnemiesTest, TheWitchDoctorHauntsOnceAfterFallingToHalf) {
    auto& doctor = Make<WitchDoctor>(100);
    doctor.script = {2};
    EXPECT_EQ(test::Run(doctor, 2), (Picks{"soulHarvest", "fireBomb"}));
    // Exactly half is enough to bring on the haunt.
    doctor.LoseHealth(50, nullptr, true, false);
    EXPECT_EQ(test::Run(doctor, 1), (Picks{"haunt"}));
    // At 40 the doctor is still below half, yet it goes back to a drawn pick, which shows that the
    // haunt is not repeated.
    doctor.LoseHealth(10, nullptr, true, false);
    doctor.script = {1};
    EXPECT_EQ(test::Run(doctor, 1), (Picks{"horrify"}));
}

// The first enemy sleeps out its three turns undisturbed; the second is hit after one. Both wake
// into the same lunge, lunge, howl pattern.
TEST_F(StanceEnemiesTest, FluffySleepsThreeTurnsOrUntilHit) {
    auto& alone = Make<Fluffy>();
    EXPECT_EQ(test::Run(alone, 7),
              (Picks{"interrupted", "interrupted", "interrupted", "lunge", "lunge", "howl", "lunge"}));

    auto& hit = Make<Fluffy>();
    EXPECT_EQ(test::Run(hit, 1), (Picks{"interrupted"}));
    hit.LoseHealth(5, nullptr, true, false);
    EXPECT_FALSE(hit.isSleeping);
    EXPECT_EQ(hit.nextAttack, hit.Intent("interrupted"));  // this turn's action is lost
    hit.previousAttack = hit.nextAttack;
    EXPECT_EQ(test::Run(hit, 3), (Picks{"lunge", "lunge", "howl"}));
}

}  // namespace
}  // namespace mb
