// The card-event relics on the real board: the relic's record waits with its icon flashing before
// it applies, the counters restored from the run record, and the board's own answers (the hand
// size while a card is played, the mirror's second cast, the turn end's discards).
#include "../combat/FightFixture.hpp"

#include "combat/ProcEffect.hpp"
#include "core/SaveRecords.hpp"
#include "relics/Relic.hpp"

namespace mb::test {
namespace {

using R = RelicType;
using T = BuffDebuffType;
using Event = ObserverManager::EventType;

class CardEventRelicsInAFight : public FightFixture {
protected:
    // A run with a deck of Slashes and these relics in its record, as a continued run has them.
    void SetUpRunWith(const std::vector<RelicData>& relics, int drawCount = 5) {
        SetUpRun(std::vector<std::string>(10, "Slash"), drawCount);
        for (const RelicData& relic : relics)
            SaveLoadManager::Get().gameData.relicDataList->push_back(relic);
    }
    static Relic& Held(R type) {
        Relic* relic = Player().GetRelicFromType(type);
        if (relic == nullptr) throw std::logic_error("the relic is not held");
        return *relic;
    }
    void ExpectFlashThenReadiness(bool fastMode, int framesAfterThePlay);
    static int FlashesOn(const Relic& relic) {
        int flashes = 0;
        for (const auto& child : relic.gameObject().children())
            if (child->GetComponent<ProcEffect>()) ++flashes;
        return flashes;
    }
};

// The flash comes once the wait is over, and the status with it, never before.
void CardEventRelicsInAFight::ExpectFlashThenReadiness(bool fastMode, int framesAfterThePlay) {
    SaveLoadManager::Get().settingsSaveData.fastMode = fastMode;
    SetUpRunWith({RelicData(Stored(R::COGWHEEL), 0)});
    StartFight();
    Listen({Event::EARLYONCARDUSE});
    const Relic& cogwheel = Held(R::COGWHEEL);
    HandAt(0)->PlayCard(EnemyAt(0));
    long long flashed = -1;
    long long applied = -1;
    for (int frame = 0; frame < 120 && applied < 0; ++frame) {
        game->RunFrames(1);
        if (flashed < 0 && FlashesOn(cogwheel) > 0) flashed = engine::Time::frameCount;
        if (applied < 0 && Player().GetBuffDebuffFromType(T::READINESS)) applied = engine::Time::frameCount;
    }
    EXPECT_EQ(flashed - FrameOf("EARLYONCARDUSE"), framesAfterThePlay);
    EXPECT_EQ(applied, flashed);
    ASSERT_NE(Player().GetBuffDebuffFromType(T::READINESS), nullptr);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::READINESS)->X, 2);
}

TEST_F(CardEventRelicsInAFight, TheRecordWaitsFourTenthsThenFlashesAndApplies) {
    ExpectFlashThenReadiness(false, 1 + 24);
}

TEST_F(CardEventRelicsInAFight, InFastModeTheWaitIsATenth) {
    ExpectFlashThenReadiness(true, 1 + 6);
}

TEST_F(CardEventRelicsInAFight, AMirrorRestoredAtNineBlinksAndCastsTheNextAttackTwice) {
    SetUpRunWith({RelicData(Stored(R::MIRROR), 9)});
    StartFight();
    Relic& mirror = Held(R::MIRROR);
    EXPECT_TRUE(mirror.isBlinking);
    const int health = EnemyAt(0)->currentHealth;
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_EQ(health - EnemyAt(0)->currentHealth, 12);
    // The second cast is an attack card played too: it is the first of the next ten.
    EXPECT_EQ(mirror.X, 1);
    EXPECT_FALSE(mirror.isBlinking);
    EXPECT_FALSE(Board().mirrorUsed);
}

// The played card is still in the hand when the play is announced.
TEST_F(CardEventRelicsInAFight, FidgetSpinnerDrawsTwoWhenTheOnlyCardInTheHandIsPlayed) {
    SetUpRunWith({RelicData(Stored(R::FIDGETSPINNER), 0)}, 1);
    StartFight();
    ASSERT_EQ(Board().GetCurrentHandSize(), 1);
    HandAt(0)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    EXPECT_EQ(Board().GetCurrentHandSize(), 2);
    EXPECT_EQ(FlashesOn(Held(R::FIDGETSPINNER)), 1);
}

TEST_F(CardEventRelicsInAFight, TheTurnEndsDiscardsGiveSacrificeWithoutAFlash) {
    SetUpRunWith({RelicData(Stored(R::BOOKOFPRAYERS), 0)});
    StartFight();
    HandAt(0)->PlayCard(EnemyAt(0));  // a discard during the turn does not count
    RunUntilSettled();
    const Relic& book = Held(R::BOOKOFPRAYERS);
    ASSERT_TRUE(game->Press("EndTurnButton"));
    ASSERT_TRUE(game->RunUntil([] { return Game().currentState == GameState::ENEMYTURN; }));
    ASSERT_NE(Player().GetBuffDebuffFromType(T::SACRIFICE), nullptr);
    EXPECT_EQ(Player().GetBuffDebuffFromType(T::SACRIFICE)->X, 4 * 2);
    EXPECT_EQ(FlashesOn(book), 0);
}

}  // namespace
}  // namespace mb::test
