// The common statuses in a real fight: the turn machine posts the events and the board's queue
// resolves what the statuses queued.
#include "../combat/FightFixture.hpp"
#include "statuses/Power.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;

// Plays real turns of a two-enemy fight and checks Exposed, Fear and Disorient by the health,
// Power and card costs they leave behind. Each test starts from ten Slashes and lays its statuses
// on the player directly. The helpers end the turn or play the first card in hand, and both wait
// for the game to come to rest, so the expectations read settled values.
class CommonStatusesInAFight : public FightFixture {
protected:
    void EndTurn() {
        ASSERT_TRUE(game->Press("EndTurnButton"));
        ASSERT_TRUE(game->RunUntil([this] { return Idle(GameState::PLAYERTURN); }));
    }
    void PlaySlash() {
        HandAt(0)->PlayCard(EnemyAt(0));
        RunUntilSettled();
    }
};

// Each of the two enemies pokes for 2; exposed, for 3.
TEST_F(CommonStatusesInAFight, ExposedLaidInThePlayersTurnSparesTheEnemyTurnThatFollows) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::EXPOSED, 1);
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 4);
    EndTurn();
    // One stack covers one enemy turn: two pokes of 3 take 66 to 60, and the next turn costs 4
    // again.
    EXPECT_EQ(Player().currentHealth, 70 - 4 - 6);
    EndTurn();
    EXPECT_EQ(Player().currentHealth, 70 - 4 - 6 - 4);
}

TEST_F(CommonStatusesInAFight, ACleanseMidTurnLeavesThePowerFearTookWhereItWas) {
    for (const int startingPower : {0, 3}) {
        SCOPED_TRACE(startingPower);
        // Rebuilding the fixture by hand gives the second starting Power a fresh fight.
        TearDown();
        SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight("TwoEnemies");
        Player().ApplyBuffDebuff(T::POWER, startingPower);
        Player().ApplyBuffDebuff(T::FEAR, 2);
        game->RunFrames(1);
        PlaySlash();
        EXPECT_EQ(Player().power->X, startingPower - 2);
        Player().RemoveAllDebuffs();
        RunUntilSettled();
        EXPECT_EQ(Player().power->X, startingPower);
        // Fear is gone by now, so the turn end must not return its 2 Power again: 3 stays 3, not
        // 5.
        EndTurn();
        EXPECT_EQ(Player().power->X, startingPower);
    }
}

TEST_F(CommonStatusesInAFight, FearsPowerComesBackAtTheTurnEnd) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::FEAR, 2);
    game->RunFrames(1);
    PlaySlash();
    PlaySlash();
    EXPECT_EQ(Player().power->X, -4);
    EndTurn();
    EXPECT_EQ(Player().power->X, 0);
    EXPECT_NE(Player().GetBuffDebuffFromType(T::FEAR), nullptr);
}

TEST_F(CommonStatusesInAFight, DisorientRerollsTheCostsOfTheHandAtEveryCard) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight("TwoEnemies");
    Player().ApplyBuffDebuff(T::DISORIENT, 0);
    game->RunFrames(1);
    PlaySlash();
    bool changed = false;
    for (const engine::Ref<CardObject>& card : Board().hand) {
        EXPECT_GE(card->copyOfCard->energyCost, 0);
        EXPECT_LE(card->copyOfCard->energyCost, 5);
        // A Slash normally costs 1, so one card at another cost proves a reroll.
        changed = changed || card->copyOfCard->energyCost != 1;
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace mb::test
