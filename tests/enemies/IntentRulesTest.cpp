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
using test::Scripted;

class IntentRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        test::ResetSeams();
        test::StartBareEngine();
    }
    void TearDown() override {
        test::ResetSeams();
        test::StopBareEngine();
    }

    template <class K>
    Scripted<K>& Make() {
        auto* enemy = engine::GameObject::Create("Enemy")->AddComponent<Scripted<K>>();
        for (std::string_view field : enemy->IntentFields()) {
            auto attack = std::make_shared<EnemyAttack>();
            attack->name = std::string(field);
            enemy->namedAttacks.emplace(std::string(field), attack);
        }
        return *enemy;
    }

    // Decides and acts once per scripted decision; the picked intents' field names.
    template <class K>
    static std::vector<std::string> Run(Scripted<K>& enemy, int decisions) {
        std::vector<std::string> picks;
        for (int i = 0; i < decisions; ++i) {
            enemy.DecideNextIntention();
            picks.push_back(enemy.nextAttack ? enemy.nextAttack->name : "none");
            enemy.previousAttack = enemy.nextAttack;
        }
        return picks;
    }
};

using Picks = std::vector<std::string>;
using Draws = std::vector<Draw>;

TEST_F(IntentRulesTest, AbolethOpensWithIntimidateAndRedrawsARepeat) {
    auto& e = Make<Aboleth>();
    e.script = {1, 2, 0, 0, 3};
    EXPECT_EQ(Run(e, 4), (Picks{"intimidate", "diveAttack", "mutate", "multibite"}));
    // The second dive was refused and cost a draw; so was the second mutate.
    EXPECT_EQ(e.draws, (Draws{{0, 4}, {0, 4}, {0, 4}, {0, 4}, {0, 4}}));
}

TEST_F(IntentRulesTest, BeholderCapsBeatDownsAtThreeWithoutDrawing) {
    auto& e = Make<Beholder>();
    e.script = {3, 9, 5};
    EXPECT_EQ(Run(e, 5), (Picks{"horrificGaze", "beatDown", "beatDown", "beatDown", "sinisterLook"}));
    EXPECT_EQ(e.draws.size(), 3u);
    // After sinisterLook, beatDown comes back without a draw.
    EXPECT_EQ(Run(e, 1), (Picks{"beatDown"}));
    EXPECT_EQ(e.draws.size(), 3u);
}

TEST_F(IntentRulesTest, TwoIntentKindsFollowTheirCapAndDrawRule) {
    struct Row {
        const char* kind;
        std::function<std::pair<Picks, Draws>(IntentRulesTest&)> run;
        Picks picks;
        Draws draws;
    };
    const auto play = [](auto& e, std::deque<int> script, int n) {
        e.script = std::move(script);
        Picks picks = Run(e, n);
        return std::pair{picks, e.draws};
    };
    const std::vector<Row> rows = {
        // Two strikes, then the cap forces a hook without a draw, then a strike without one.
        {"BlueTormentor",
         [&](IntentRulesTest& t) {
             return play(t.Make<BlueTormentor>(), {1, 1}, 4);
         },
         {"strike", "strike", "hook", "strike"},
         {{0, 2}, {0, 2}}},
        {"CaveBat",
         [&](IntentRulesTest& t) {
             return play(t.Make<CaveBat>(), {3, 0}, 3);
         },
         {"sonicScream", "scratch", "scratch"},
         {{0, 4}, {0, 4}}},
        {"GelatinousCube",
         [&](IntentRulesTest& t) {
             return play(t.Make<GelatinousCube>(), {2, 3}, 3);
         },
         {"engulf", "enlarge", "engulf"},
         {{0, 4}, {0, 4}}},
        {"GreenWorm",
         [&](IntentRulesTest& t) {
             return play(t.Make<GreenWorm>(), {0, 1}, 3);
         },
         {"chomp", "chomp", "spit"},
         {{0, 4}, {0, 4}}},
        {"KubirohSmall",
         [&](IntentRulesTest& t) { return play(t.Make<KubirohSmall>(), {0}, 2); },
         {"sludge", "headbutt"},
         {{0, 2}}},
        {"Mushi",
         [&](IntentRulesTest& t) {
             return play(t.Make<Mushi>(), {2, 1}, 3);
         },
         {"headbutt", "sporeUp", "headbutt"},
         {{0, 5}, {0, 5}}},
        {"RedTormentor",
         [&](IntentRulesTest& t) {
             return play(t.Make<RedTormentor>(), {2, 0}, 3);
         },
         {"strike", "lash", "strike"},
         {{0, 3}, {0, 3}}},
        {"RedWorm",
         [&](IntentRulesTest& t) {
             return play(t.Make<RedWorm>(), {1, 2}, 3);
         },
         {"bite", "bite", "bloat"},
         {{0, 4}, {0, 4}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const auto [picks, draws] = row.run(*this);
        EXPECT_EQ(picks, row.picks);
        EXPECT_EQ(draws, row.draws);
    }
}

TEST_F(IntentRulesTest, BloodMageReadsItsDrawByWhatCameBefore) {
    auto& e = Make<BloodMage>();
    e.script = {2, 2, 9, 4};
    EXPECT_EQ(Run(e, 4), (Picks{"writhe", "bloodSpikes", "boilBlood", "bloodSpikes"}));
    EXPECT_EQ(e.draws, (Draws{{0, 10}, {0, 7}, {0, 10}, {0, 10}}));
}

TEST_F(IntentRulesTest, CultistAlternatesItsPairsWithOneDrawEach) {
    auto& e = Make<Cultist>();
    e.script = {1, 0, 0, 1};
    EXPECT_EQ(Run(e, 5), (Picks{"jinx", "siphon", "reap", "feeblingBlow", "doubleStrike"}));
    EXPECT_EQ(e.draws, (Draws{{0, 2}, {0, 2}, {0, 2}, {0, 2}}));
}

TEST_F(IntentRulesTest, CyclopsSmashesAtMostThriceAndAfterTwoThrows) {
    auto& e = Make<Cyclops>();
    e.script = {1, 2, 1, 0, 0};
    EXPECT_EQ(Run(e, 8), (Picks{"innerPower", "smash", "smash", "smash", "rockThrow", "rockThrow", "smash",
                                "rockThrow"}));
    // The third-in-a-row smash cap and the two-throws rule both skip the draw.
    EXPECT_EQ(e.draws.size(), 5u);
}

TEST_F(IntentRulesTest, GrickAndPsiduckAndSalamanderFollowTheirCounters) {
    auto& grick = Make<Grick>();
    grick.script = {0, 0, 1};
    EXPECT_EQ(Run(grick, 5), (Picks{"overload", "reap", "reap", "tailStrike", "tailStrike"}));
    EXPECT_EQ(grick.draws.size(), 3u);

    auto& duck = Make<Psiduck>();
    duck.script = {3, 4, 0, 1};
    EXPECT_EQ(Run(duck, 6), (Picks{"confuse", "peck", "peck", "tailWhip", "tailWhip", "peck"}));
    EXPECT_EQ(duck.draws, (Draws{{0, 5}, {0, 5}, {0, 5}}));

    auto& newt = Make<Salamander>();
    newt.script = {1, 0, 0};
    EXPECT_EQ(Run(newt, 6),
              (Picks{"weakeningBlow", "tail", "tail", "spearStrike", "spearStrike", "spearStrike"}));
    EXPECT_EQ(newt.draws, (Draws{{0, 2}, {0, 2}, {0, 2}}));
}

TEST_F(IntentRulesTest, KnightAndVampireDrawFirstAndReadTheDrawByCounters) {
    auto& knight = Make<Knight>();
    knight.script = {10, 28, 36, 30, 50};
    EXPECT_EQ(Run(knight, 5), (Picks{"longSlash", "longSlash", "knightDefense", "chop", "knightDefense"}));
    EXPECT_EQ(knight.draws, (Draws{{1, 71}, {1, 71}, {1, 71}, {1, 71}, {1, 71}}));

    auto& vampire = Make<Vampire>();
    vampire.script = {1, 28, 35, 41, 36};
    EXPECT_EQ(Run(vampire, 5), (Picks{"quickBlows", "quickBlows", "suck", "quickBlows", "vampiricStrike"}));
    EXPECT_EQ(vampire.draws.size(), 5u);
}

TEST_F(IntentRulesTest, LichNeverRepeatsAndEachRefusalCostsADraw) {
    auto& e = Make<Lich>();
    e.script = {1, 35, 99, 91, 70};
    EXPECT_EQ(Run(e, 4), (Picks{"horrificGaze", "acidBolt", "blight", "disintegrate"}));
    EXPECT_EQ(e.draws, (Draws{{1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}}));
}

TEST_F(IntentRulesTest, WarlockKoboldCursesAfterFourSlicesAndNeverTwiceInARow) {
    auto& e = Make<WarlockKobold>();
    e.script = {1, 1, 1};
    EXPECT_EQ(Run(e, 6), (Picks{"slice", "slice", "slice", "slice", "curseOfWeakness", "slice"}));
    // Neither the curse after four slices nor the slice after the curse draws.
    EXPECT_EQ(e.draws.size(), 3u);
}

TEST_F(IntentRulesTest, FixedSequences) {
    auto& fire = Make<FireGiant>();
    EXPECT_EQ(Run(fire, 3), (Picks{"ironWill", "powerAttack", "ironWill"}));
    auto& frost = Make<FrostGiant>();
    EXPECT_EQ(Run(frost, 3), (Picks{"powerAttack", "frostArmor", "powerAttack"}));
    auto& kuo = Make<KuoToa>();
    EXPECT_EQ(Run(kuo, 3), (Picks{"empower", "slash", "slash"}));
    auto& mage = Make<MageKobold>();
    EXPECT_EQ(Run(mage, 3), (Picks{"chargeFireBolt", "fireBolt", "chargeFireBolt"}));
    auto& demo = Make<Demogorgon>();
    EXPECT_EQ(Run(demo, 3), (Picks{"gaze", "tentacleComb", "gaze"}));
    auto& golem = Make<StoneGolem>();
    EXPECT_EQ(Run(golem, 8), (Picks{"chargeUp", "heavySlam", "fistOfFury", "slap", "rock", "throwStone",
                                    "fistOfFury", "slap"}));
    EXPECT_TRUE(fire.draws.empty() && frost.draws.empty() && kuo.draws.empty() && mage.draws.empty() &&
                demo.draws.empty() && golem.draws.empty());
}

TEST_F(IntentRulesTest, LivingArmorIsInterruptedOnlyOnItsTenthDecision) {
    auto& e = Make<LivingArmor>();
    const Picks picks = Run(e, 12);
    for (size_t i = 0; i < picks.size(); ++i)
        EXPECT_EQ(picks[i], i == 9 ? "interrupted" : "reap") << "decision " << i + 1;
}

TEST_F(IntentRulesTest, BansheeBreaksEitherRunOfTwoWithoutDrawing) {
    auto& e = Make<Banshee>();
    e.script = {2, 2, 0, 1, 3};
    EXPECT_EQ(Run(e, 7),
              (Picks{"wail", "wail", "forceNightmare", "forceNightmare", "wail", "forceNightmare", "wail"}));
    EXPECT_EQ(e.draws.size(), 5u);
}

TEST_F(IntentRulesTest, DjinnRedrawsAThirdRepeat) {
    auto& e = Make<Djinn>();
    e.script = {1, 35, 20, 50};
    EXPECT_EQ(Run(e, 3), (Picks{"whirlwindStrike", "whirlwindStrike", "harmfulWish"}));
    EXPECT_EQ(e.draws, (Draws{{1, 101}, {1, 101}, {1, 101}, {1, 101}}));
}

}  // namespace
}  // namespace mb
