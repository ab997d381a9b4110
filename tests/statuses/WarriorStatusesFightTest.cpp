// The warrior's statuses in a real fight: the turn machine posts the events and the board's queue
// resolves what the statuses queued.
#include "../combat/FightFixture.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using Event = ObserverManager::EventType;

class WarriorStatusesInAFight : public FightFixture {
protected:
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }
};

// The enemy takes its X for each of the two pokes; the player's own loss does not answer itself.
TEST_F(WarriorStatusesInAFight, BloodBoundOnAnEnemyAnswersEachLossOfThePlayerAndEnds) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    EnemyAt(0)->ApplyBuffDebuff(T::BLOODBOUND, 3);
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 4);
    EXPECT_EQ(EnemyAt(0)->currentHealth, 30 - 6);
    EXPECT_EQ(EnemyAt(1)->currentHealth, 30);
}

TEST_F(WarriorStatusesInAFight, BloodBoundOnThePlayerEndsAndChangesNothing) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::BLOODBOUND, 3);
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 4);
    EXPECT_EQ(EnemyAt(0)->currentHealth, 30);
    EXPECT_EQ(EnemyAt(1)->currentHealth, 30);
}

// At the turn start the player loses 1 health three times, with the queue's pause between the
// losses, and then draws three cards.
TEST_F(WarriorStatusesInAFight, OverThinkerCostsHealthOneAtATimeThenDraws) {
    SetUpRun(std::vector<std::string>(20, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::OVERTHINKER, 3);
    ListenKey(ObserverManager::Key(Event::HPDAMAGETAKEN, Player().id));
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 4 - 3);
    EXPECT_EQ(Board().GetCurrentHandSize(), 5 + 3);
    const std::string key = ObserverManager::Key(Event::HPDAMAGETAKEN, Player().id);
    // The two pokes, then the three losses of 1.
    const long long first = FrameOf(key, 2), second = FrameOf(key, 3), third = FrameOf(key, 4);
    ASSERT_NE(third, -1);
    EXPECT_LT(first, second);
    EXPECT_EQ(second - first, third - second);
}

TEST_F(WarriorStatusesInAFight, PayWithBloodAndLastDabStrikeAtTheTurnEnd) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::PAYWITHBLOOD, 2);
    Player().ApplyBuffDebuff(T::LASTDAB, 3);
    game->RunFrames(1);
    HandAt(0)->PlayCard(EnemyAt(1));
    RunUntilSettled();
    EndTurn();
    // 4 lost to the pact and 4 to the pokes; each enemy takes 12 and 3 for the one attack, the
    // right one also the slash.
    EXPECT_EQ(Player().currentHealth, 70 - 4 - 4);
    EXPECT_EQ(EnemyAt(0)->currentHealth, 30 - 12 - 3);
    EXPECT_EQ(EnemyAt(1)->currentHealth, 30 - 12 - 3 - 6);
}

}  // namespace
}  // namespace mb::test
