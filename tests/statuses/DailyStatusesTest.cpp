// The daily challenges' statuses on a daily run record: the turn machine's daily checks lay them,
// and they act in the fight.
#include "../combat/FightFixture.hpp"
#include "statuses/Power.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using Id = GameManager::DailyChallengeId;

// Starts fights on a run record marked as daily and checks that the listed challenges put Rush,
// Chaos or Heritage in play and that these then do their work. StartDailyFight writes the mode and
// the ids before it starts the fight, because the statuses are laid while the fight comes up. From
// there the tests end turns, deplete a card or kill an enemy, wait for the queue to settle and
// read the result. The last test lists ids without setting the mode and expects no status.
class DailyStatuses : public FightFixture {
protected:
    // A daily run with these challenges on, through the two-enemy line-up's first turn.
    void StartDailyFight(const std::vector<Id>& challenges) {
        SetUpRun(std::vector<std::string>(20, "Slash"));
        GameData& run = SaveLoadManager::Get().gameData;
        run.gameMode = 1;
        std::vector<int> ids;
        for (const Id id : challenges)
            ids.push_back(static_cast<int>(id));
        run.activeDailyChallengeIds = ids;
        StartFight("TwoEnemies");
        // The line-up's own enemies may have spawned before the check listened.
        for (const engine::Ref<Enemy>& enemy : Board().enemyList)
            if (!enemy->GetBuffDebuffFromType(T::HERITAGE)) Game().ChallengeEnemySpawnCheck(enemy.get());
        // One frame gives the new statuses their first run before a test acts on them.
        game->RunFrames(1);
    }
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }
};

TEST_F(DailyStatuses, RushCostsSixHealthEveryTurnAndHealsToFullAfterAWonFight) {
    StartDailyFight({Id::RUSH});
    const CharacterBuffDebuff* rush = Player().GetBuffDebuffFromType(T::RUSH);
    ASSERT_NE(rush, nullptr);
    // Rush works with no stacks: the 6 health it costs is a fixed amount and does not come from X.
    EXPECT_EQ(rush->X, 0);
    Player().currentArmor = 20;  // the loss ignores armour
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 6);
    // Each pass hits whoever stands at the front, so the second blow reaches the other enemy
    // because the first has left the list.
    for (size_t i = 0; i < 2; ++i)
        Board().enemyList.front()->LoseHealth(100, &Player(), true, false);
    EXPECT_TRUE(game->RunUntil(
        [] { return PlayerManager::instance && PlayerManager::instance->currentHealth == 70; }, 600));
}

TEST_F(DailyStatuses, ChaosBringsARandomCardForEveryDepletedOne) {
    StartDailyFight({Id::CHAOS});
    const CharacterBuffDebuff* chaos = Player().GetBuffDebuffFromType(T::CHAOS);
    ASSERT_NE(chaos, nullptr);
    EXPECT_EQ(chaos->X, 0);
    ASSERT_EQ(Board().GetCurrentHandSize(), 5);
    Board().DepleteRandomCardFromHand(nullptr);
    RunUntilSettled();
    // Depleting takes the hand from 5 to 4, and the card that Chaos brings makes it 5 again.
    EXPECT_EQ(Board().GetCurrentHandSize(), 5);
}

TEST_F(DailyStatuses, HeritagePassesADeadEnemysStatusesAndPowerToTheLastOne) {
    StartDailyFight({Id::HERITAGE});
    ASSERT_EQ(Board().enemyList.size(), 2u);
    for (const engine::Ref<Enemy>& enemy : Board().enemyList)
        ASSERT_NE(enemy->GetBuffDebuffFromType(T::HERITAGE), nullptr);
    Enemy* dying = EnemyAt(0);
    // A Ref can still be compared with null after the fight has settled, which the check below
    // relies on.
    const engine::Ref<Enemy> heir(EnemyAt(1));
    dying->ApplyBuffDebuff(T::FEEBLE, 2);
    dying->ApplyBuffDebuff(T::POWER, 3);
    dying->LoseHealth(100, &Player(), true, false);
    RunUntilSettled();
    ASSERT_NE(heir, nullptr);
    ASSERT_NE(heir->GetBuffDebuffFromType(T::FEEBLE), nullptr);
    EXPECT_EQ(heir->GetBuffDebuffFromType(T::FEEBLE)->X, 2);
    // The heir had no Power of its own, so the dead enemy's 3 is the whole amount.
    EXPECT_EQ(heir->power->X, 3);
    EXPECT_NE(heir->GetBuffDebuffFromType(T::HERITAGE), nullptr);

    // On the last enemy it passes nothing on, and the fight is won.
    heir->LoseHealth(100, &Player(), true, false);
    RunUntilSettled();
    EXPECT_EQ(Game().currentState, GameState::ENDOFCOMBAT);
}

TEST_F(DailyStatuses, NoDailyStatusOutsideADailyRun) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    // Both ids are listed but gameMode is not set to 1, so the mode alone decides that nothing is
    // laid.
    SaveLoadManager::Get().gameData.activeDailyChallengeIds =
        std::vector<int>{static_cast<int>(Id::RUSH), static_cast<int>(Id::CHAOS)};
    StartFight("TwoEnemies");
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::RUSH), nullptr);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::CHAOS), nullptr);
}

}  // namespace
}  // namespace mb::test
