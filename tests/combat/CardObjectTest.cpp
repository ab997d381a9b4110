/*
 * Checks how cards leave the hand by being depleted, discarded or played, and what that leaves in
 * the event log, the counters and the discard pile. Each test starts a fight with ten copies of
 * Slash and picks cards by their hand index. Where an exit takes time, the game runs until the
 * hand is empty or the play has settled.
 */
#include "FightFixture.hpp"

using namespace mb;
using namespace mb::test;
using Event = ObserverManager::EventType;

namespace {
class CardObjectTest : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
};
}  // namespace

// The first exit wins: the second Deplete and the Discard change nothing, so one event is raised
// and the hand drops from five to four.
TEST_F(CardObjectTest, ACardDepletedTwiceCountsOnce) {
    Listen({Event::ONCARDDEPLETED});
    CardObject* card = HandAt(0);
    card->Deplete();
    card->Deplete();
    card->Discard();
    EXPECT_EQ(Board().depleteCount, 1);
    EXPECT_EQ(Board().depletedCards, std::vector<std::string>{"Slash"});
    EXPECT_EQ(Keys(), std::vector<std::string>{"ONCARDDEPLETED"});
    EXPECT_EQ(Board().GetCurrentHandSize(), 4);
    EXPECT_TRUE(Deck::discardPile.empty());
}

TEST_F(CardObjectTest, TheEndOfTurnDepletesFadingCardsAndDiscardsTheRestInHandOrder) {
    Listen({Event::ONCARDDISCARD, Event::ONCARDDEPLETED});
    HandAt(1)->copyOfCard->fading = true;
    Board().DrawMulticast("Slash", 0);  // a multicast copy never reaches the discard pile
    Game().OnEndTurnButtonPressed();
    game->RunUntil([] { return Board().hand.empty(); });
    // Six cards leave but five events follow: the multicast copy raises neither kind, and the
    // fading card at index 1 gives the second entry.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ONCARDDISCARD", "ONCARDDEPLETED", "ONCARDDISCARD",
                                                "ONCARDDISCARD", "ONCARDDISCARD"}));
    EXPECT_EQ(Deck::discardPile.size(), 4u);
}

// Each copy carries one multicast less: 2, then 1, then 0. The dealt cards hold indices 0 to 4, so
// the newest copy is at 5.
TEST_F(CardObjectTest, AMulticastCardBringsItsCopiesOneAfterAnother) {
    auto card =
        MakeCard({MakeEffect(CardEffect::EffectType::DAMAGE, CardEffect::TargetType::PICKEDTARGET, "1")});
    card->name = "Slash";
    card->multicast = 2;
    GiveCard(card)->PlayCard(EnemyAt(0));
    RunUntilSettled();
    CardObject* first = HandAt(5);
    ASSERT_TRUE(first->card->isMulticast);
    EXPECT_EQ(first->copyOfCard->energyCost, 0);
    EXPECT_EQ(first->card->multicast, 1);
    Player().ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 2);
    Player().GetBuffDebuffFromType(BuffDebuffType::SOULSHARD)->isFirstTurn = false;
    first->PlayCard(EnemyAt(0));
    RunUntilSettled();
    ASSERT_EQ(Board().GetCurrentHandSize(), 6);
    EXPECT_EQ(HandAt(5)->card->multicast, 0);
    EXPECT_EQ(Board().numberOfMulticasts, 1);  // the copy's exit
    EXPECT_EQ(Deck::discardPile.size(), 1u);   // only the card itself
}
