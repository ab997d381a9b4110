// The kubirohs' split: at half health their next action splits them into two halves carrying the
// health they had left, leaving the list without a death.
#include "../combat/FightFixture.hpp"

#include "enemies/SplittingEnemies.hpp"

namespace mb::test {
namespace {

// Runs the split inside a full fight: a single large kubiroh is listed, its health is pinned to a
// round number, and a direct loss of health decides whether its chosen intent turns into the
// split. Ending the turn then lets that intent play, and the board's list is read once the
// player's turn is back.
class SplittingTest : public FightFixture {
protected:
    KubirohLarge& StartWithLarge() {
        const std::string lineup =
            R"({"encounterType": "NORMAL", "enemies": [{"template": "KubirohLarge", "position": [480, 430]}]})";
        RegisterLineupScene("Large", *engine::ParseJson(lineup), "Large");
        SetUpRun(std::vector<std::string>(10, "Slash"));
        // Raised after the run is set up and before the fight starts, so the fight begins with
        // these 500 points.
        SaveLoadManager::Get().gameData.maxHp = SaveLoadManager::Get().gameData.currentHp = 500;
        StartFight("Large");
        auto* large = dynamic_cast<KubirohLarge*>(EnemyAt(0));
        EXPECT_NE(large, nullptr);
        // Overrides whatever the template gave, so half is exactly 40 for the losses below.
        large->baseMaxHealth = large->currentHealth = 80;
        return *large;
    }
};

TEST_F(SplittingTest, HalfHealthSplitsIntoTwoMediumsWithTheHealthLeft) {
    struct Case {
        int loss;
        bool splits;
    };
    // From 80, a loss of 40 leaves exactly half and splits, 41 leaves 39 and splits, and 39 leaves
    // 41 and does not.
    for (const Case c : {Case{40, true}, Case{41, true}, Case{39, false}}) {
        SCOPED_TRACE(c.loss);
        KubirohLarge& large = StartWithLarge();
        large.LoseHealth(c.loss, &Player(), true, false);
        EXPECT_EQ(large.nextAttack == large.Intent("splitting"), c.splits);
        if (c.splits) {
            const int left = large.currentHealth;
            // The plain reference dangles once the splitter is destroyed; this handle compares
            // equal to null instead.
            const engine::Ref<Enemy> splitter(&large);
            ASSERT_TRUE(game->Press("EndTurnButton"));
            ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
            EXPECT_EQ(splitter, nullptr);  // gone without dying
            ASSERT_EQ(Board().enemyList.size(), 2u);
            for (size_t i = 0; i < 2; ++i) {
                EXPECT_NE(dynamic_cast<KubirohMedium*>(EnemyAt(i)), nullptr);
                EXPECT_EQ(EnemyAt(i)->currentHealth, left);
                EXPECT_EQ(EnemyAt(i)->baseMaxHealth, left);
            }
            EXPECT_EQ(Lock(), 0);
        }
        // Each case needs a new fight. Ending on SetUp leaves a live fixture for the framework's
        // own closing TearDown.
        TearDown();
        SetUp();
    }
}

// A loss of all 80 also passes the half mark, but death takes precedence and the split is never
// chosen.
TEST_F(SplittingTest, AKubirohKilledOutrightDiesWithoutSplitting) {
    KubirohLarge& large = StartWithLarge();
    large.LoseHealth(80, &Player(), true, false);
    EXPECT_TRUE(large.isDead);
    EXPECT_NE(large.nextAttack, large.Intent("splitting"));
}

}  // namespace
}  // namespace mb::test
