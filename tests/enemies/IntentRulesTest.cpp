// Each kind's decision rule against a scripted enemies' stream: the intents it picks, and how many
// draws it made and with which bounds, since a draw another kind would skip shifts every later
// one. The enemy is built bare, with one blank record per intent field, and "acts" each chosen
// intent by making it the previous one.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BareEngine.hpp"
#include "ScriptedEnemy.hpp"
#include "Seams.hpp"
#include "enemies/FixedCycleEnemies.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "engine/GameObject.hpp"

namespace mb {
namespace {

using test::Draw;
using test::MakeScripted;
using test::Scripted;

class IntentRulesTest : public ::testing::Test {
public:
    // Seams are reset on both sides of every test, so a test neither inherits what an earlier
    // suite left set nor passes its own on.
    void SetUp() override {
        test::ResetSeams();
        test::StartBareEngine();
    }
    void TearDown() override {
        test::ResetSeams();
        test::StopBareEngine();
    }
};

using Picks = std::vector<std::string>;
using Draws = std::vector<Draw>;

TEST_F(IntentRulesTest, AbolethOpensWithIntimidateAndRedrawsARepeat) {
    auto& e = MakeScripted<Aboleth>();
    // The opener draws nothing, so the script starts with the second pick: 1 gives diveAttack, 2
    // is a refused dive, 0 gives mutate, the next 0 is refused, and 3 gives multibite.
    e.script = {1, 2, 0, 0, 3};
    EXPECT_EQ(test::Run(e, 4), (Picks{"intimidate", "diveAttack", "mutate", "multibite"}));
    // The second dive was refused and cost a draw; so was the second mutate.
    EXPECT_EQ(e.draws, (Draws{{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}));
}

TEST_F(IntentRulesTest, BeholderCapsBeatDownsAtThreeWithoutDrawing) {
    auto& e = MakeScripted<Beholder>();
    e.script = {3, 9, 5};
    EXPECT_EQ(test::Run(e, 5), (Picks{"horrificGaze", "beatDown", "beatDown", "beatDown", "sinisterLook"}));
    EXPECT_EQ(e.draws.size(), 3u);
    // After sinisterLook, beatDown comes back without a draw.
    EXPECT_EQ(test::Run(e, 1), (Picks{"beatDown"}));
    // The draw list runs on from the first Run on the same enemy, so a size still at 3 means the
    // sixth decision drew nothing.
    EXPECT_EQ(e.draws.size(), 3u);
}

TEST_F(IntentRulesTest, TwoIntentKindsFollowTheirCapAndDrawRule) {
    // Rows hold a function rather than an enemy because each kind is a different type, and so that
    // the enemy is built only when its row runs.
    struct Row {
        const char* kind;
        std::function<std::pair<Picks, Draws>()> run;
        Picks picks;
        Draws draws;
    };
    // Generic, since each kind has its own class. The pair holds copies of the picks and draws, so
    // the result does not depend on the enemy afterwards.
    const auto play = [](auto& e, std::deque<int> script, int n) {
        e.script = std::move(script);
        Picks picks = test::Run(e, n);
        return std::pair{picks, e.draws};
    };
    // Every row expects fewer draws than picks, so each kind makes at least one decision without
    // touching the stream. The lambdas capture play by reference and must run while it is in
    // scope.
    const std::vector<Row> rows = {
        // Two strikes, then the cap forces a hook without a draw, then a strike without one.
        {"BlueTormentor",
         [&] {
             return play(MakeScripted<BlueTormentor>(), {1, 1}, 4);
         },
         {"strike", "strike", "hook", "strike"},
         {{0, 2}, {0, 2}}},
        {"CaveBat",
         [&] {
             return play(MakeScripted<CaveBat>(), {3, 0}, 3);
         },
         {"sonicScream", "scratch", "scratch"},
         {{0, 4}, {0, 4}}},
        {"GelatinousCube",
         [&] {
             return play(MakeScripted<GelatinousCube>(), {2, 3}, 3);
         },
         {"engulf", "enlarge", "engulf"},
         {{0, 4}, {0, 4}}},
        {"GreenWorm",
         [&] {
             return play(MakeScripted<GreenWorm>(), {0, 1}, 3);
         },
         {"chomp", "chomp", "spit"},
         {{0, 4}, {0, 4}}},
        {"KubirohSmall",
         [&] { return play(MakeScripted<KubirohSmall>(), {0}, 2); },
         {"sludge", "headbutt"},
         {{0, 2}}},
        {"Mushi",
         [&] {
             return play(MakeScripted<Mushi>(), {2, 1}, 3);
         },
         {"headbutt", "sporeUp", "headbutt"},
         {{0, 5}, {0, 5}}},
        {"RedTormentor",
         [&] {
             return play(MakeScripted<RedTormentor>(), {2, 0}, 3);
         },
         {"strike", "lash", "strike"},
         {{0, 3}, {0, 3}}},
        {"RedWorm",
         [&] {
             return play(MakeScripted<RedWorm>(), {1, 2}, 3);
         },
         {"bite", "bite", "bloat"},
         {{0, 4}, {0, 4}}},
    };
    for (const Row& row : rows) {
        // The kind is built and played inside this trace, so a failure in either comparison names
        // its row.
        SCOPED_TRACE(row.kind);
        const auto [picks, draws] = row.run();
        EXPECT_EQ(picks, row.picks);
        EXPECT_EQ(draws, row.draws);
    }
}

TEST_F(IntentRulesTest, BloodMageReadsItsDrawByWhatCameBefore) {
    auto& e = MakeScripted<BloodMage>();
    // The same value reads differently by history: the first 2, drawn from 0 to 10, gives writhe,
    // and the second, drawn from 0 to 7 after writhe, gives bloodSpikes.
    e.script = {2, 2, 9, 4};
    EXPECT_EQ(test::Run(e, 4), (Picks{"writhe", "bloodSpikes", "boilBlood", "bloodSpikes"}));
    EXPECT_EQ(e.draws, (Draws{{0, 10}, {0, 7}, {0, 10}, {0, 10}}));
}

TEST_F(IntentRulesTest, CultistAlternatesItsPairsWithOneDrawEach) {
    auto& e = MakeScripted<Cultist>();
    // After the undrawn jinx the pairs take turns: 1 gives siphon, 0 reap, 0 feeblingBlow, 1
    // doubleStrike. So 0 means feeblingBlow in one pair and reap in the other.
    e.script = {1, 0, 0, 1};
    EXPECT_EQ(test::Run(e, 5), (Picks{"jinx", "siphon", "reap", "feeblingBlow", "doubleStrike"}));
    EXPECT_EQ(e.draws, (Draws{{0, 2}, {0, 2}, {0, 2}, {0, 2}}));
}

TEST_F(IntentRulesTest, CyclopsSmashesAtMostThriceAndAfterTwoThrows) {
    auto& e = MakeScripted<Cyclops>();
    // innerPower is free, then 1, 2 and 1 give the three smashes. The cap forces the first
    // rockThrow, 0 gives the second, the smash after two throws is forced, and the last 0 gives
    // the final rockThrow.
    e.script = {1, 2, 1, 0, 0};
    EXPECT_EQ(test::Run(e, 8), (Picks{"innerPower", "smash", "smash", "smash", "rockThrow", "rockThrow",
                                      "smash", "rockThrow"}));
    // The third-in-a-row smash cap and the two-throws rule both skip the draw.
    EXPECT_EQ(e.draws.size(), 5u);
}

TEST_F(IntentRulesTest, GrickAndPsiduckAndSalamanderFollowTheirCounters) {
    auto& grick = MakeScripted<Grick>();
    grick.script = {0, 0, 1};
    EXPECT_EQ(test::Run(grick, 5), (Picks{"overload", "reap", "reap", "tailStrike", "tailStrike"}));
    EXPECT_EQ(grick.draws.size(), 3u);

    auto& duck = MakeScripted<Psiduck>();
    // Only the first three values are used. The trailing 1 is spare, and the exact list of three
    // draws below would show it if a further decision drew.
    duck.script = {3, 4, 0, 1};
    EXPECT_EQ(test::Run(duck, 6), (Picks{"confuse", "peck", "peck", "tailWhip", "tailWhip", "peck"}));
    EXPECT_EQ(duck.draws, (Draws{{0, 5}, {0, 5}, {0, 5}}));

    auto& newt = MakeScripted<Salamander>();
    newt.script = {1, 0, 0};
    EXPECT_EQ(test::Run(newt, 6),
              (Picks{"weakeningBlow", "tail", "tail", "spearStrike", "spearStrike", "spearStrike"}));
    // Three draws for six picks: half the decisions are settled by the counters alone.
    EXPECT_EQ(newt.draws, (Draws{{0, 2}, {0, 2}, {0, 2}}));
}

TEST_F(IntentRulesTest, KnightAndVampireDrawFirstAndReadTheDrawByCounters) {
    auto& knight = MakeScripted<Knight>();
    // One value per pick, in order: 10 and 28 give longSlash, 36 knightDefense, 30 chop, 50
    // knightDefense. Even a pick that the counters settle has to spend its draw, or later values
    // would shift.
    knight.script = {10, 28, 36, 30, 50};
    EXPECT_EQ(test::Run(knight, 5),
              (Picks{"longSlash", "longSlash", "knightDefense", "chop", "knightDefense"}));
    EXPECT_EQ(knight.draws, (Draws{{1, 71}, {1, 71}, {1, 71}, {1, 71}, {1, 71}}));

    auto& vampire = MakeScripted<Vampire>();
    // The values are not read as fixed bands: 1, 28 and 41 all give quickBlows, while 35 gives
    // suck and 36 vampiricStrike.
    vampire.script = {1, 28, 35, 41, 36};
    EXPECT_EQ(test::Run(vampire, 5),
              (Picks{"quickBlows", "quickBlows", "suck", "quickBlows", "vampiricStrike"}));
    EXPECT_EQ(vampire.draws.size(), 5u);
}

TEST_F(IntentRulesTest, LichNeverRepeatsAndEachRefusalCostsADraw) {
    auto& e = MakeScripted<Lich>();
    // Five values for four picks, so one draw is spent on a refused repeat.
    e.script = {1, 35, 99, 91, 70};
    EXPECT_EQ(test::Run(e, 4), (Picks{"horrificGaze", "acidBolt", "blight", "disintegrate"}));
    EXPECT_EQ(e.draws, (Draws{{1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}}));
}

TEST_F(IntentRulesTest, WarlockKoboldCursesAfterFourSlicesAndNeverTwiceInARow) {
    auto& e = MakeScripted<WarlockKobold>();
    // Three values cover four slices, so one of the slices is also chosen without a draw.
    e.script = {1, 1, 1};
    EXPECT_EQ(test::Run(e, 6), (Picks{"slice", "slice", "slice", "slice", "curseOfWeakness", "slice"}));
    // Neither the curse after four slices nor the slice after the curse draws.
    EXPECT_EQ(e.draws.size(), 3u);
}

TEST_F(IntentRulesTest, FixedSequences) {
    auto& fire = MakeScripted<FireGiant>();
    EXPECT_EQ(test::Run(fire, 3), (Picks{"ironWill", "powerAttack", "ironWill"}));
    auto& frost = MakeScripted<FrostGiant>();
    EXPECT_EQ(test::Run(frost, 3), (Picks{"powerAttack", "frostArmor", "powerAttack"}));
    auto& kuo = MakeScripted<KuoToa>();
    EXPECT_EQ(test::Run(kuo, 3), (Picks{"empower", "slash", "slash"}));
    auto& mage = MakeScripted<MageKobold>();
    EXPECT_EQ(test::Run(mage, 3), (Picks{"chargeFireBolt", "fireBolt", "chargeFireBolt"}));
    auto& demo = MakeScripted<Demogorgon>();
    EXPECT_EQ(test::Run(demo, 3), (Picks{"gaze", "tentacleComb", "gaze"}));
    auto& golem = MakeScripted<StoneGolem>();
    // Eight decisions are needed to see the loop: the seventh and eighth repeat the third and
    // fourth, so chargeUp and heavySlam are an opening that the cycle leaves out.
    EXPECT_EQ(test::Run(golem, 8), (Picks{"chargeUp", "heavySlam", "fistOfFury", "slap", "rock", "throwStone",
                                          "fistOfFury", "slap"}));
    // None of the six was given a script, and none may draw: a single draw here would shift the
    // stream for whoever decides next.
    EXPECT_TRUE(fire.draws.empty() && frost.draws.empty() && kuo.draws.empty() && mage.draws.empty() &&
                demo.draws.empty() && golem.draws.empty());
}

TEST_F(IntentRulesTest, LivingArmorIsInterruptedOnlyOnItsTenthDecision) {
    auto& e = MakeScripted<LivingArmor>();
    // Twelve decisions run two past the interruption, which shows that reap resumes afterwards.
    // The index is zero-based, so 9 is the tenth decision.
    const Picks picks = test::Run(e, 12);
    for (size_t i = 0; i < picks.size(); ++i)
        EXPECT_EQ(picks[i], i == 9 ? "interrupted" : "reap") << "decision " << i + 1;
}

TEST_F(IntentRulesTest, BansheeBreaksEitherRunOfTwoWithoutDrawing) {
    auto& e = MakeScripted<Banshee>();
    // Here 2 and 3 give wail, 0 and 1 forceNightmare. After 2, 2 the third pick is forced, 0 makes
    // a second forceNightmare, the fifth is forced back to wail, and 1 and 3 give the last two.
    e.script = {2, 2, 0, 1, 3};
    EXPECT_EQ(test::Run(e, 7),
              (Picks{"wail", "wail", "forceNightmare", "forceNightmare", "wail", "forceNightmare", "wail"}));
    EXPECT_EQ(e.draws.size(), 5u);
}

TEST_F(IntentRulesTest, DjinnRedrawsAThirdRepeat) {
    auto& e = MakeScripted<Djinn>();
    // Two in a row are allowed: 1 and 35 both give whirlwindStrike. The 20 would make a third, so
    // it is refused at the cost of a draw, and 50 gives harmfulWish.
    e.script = {1, 35, 20, 50};
    EXPECT_EQ(test::Run(e, 3), (Picks{"whirlwindStrike", "whirlwindStrike", "harmfulWish"}));
    EXPECT_EQ(e.draws, (Draws{{1, 101}, {1, 101}, {1, 101}, {1, 101}}));
}

}  // namespace
}  // namespace mb
