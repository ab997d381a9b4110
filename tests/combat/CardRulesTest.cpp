// The card object's own rules: play conditions and their reasons, effective values under the
// player's statuses, the counter-driven costs, the face's colours, and its own effect records.
#include "FightFixture.hpp"

#include "combat/CardRules.hpp"

using namespace mb;
using namespace mb::test;
using Effect = CardEffect::EffectType;
using Target = CardEffect::TargetType;

namespace {
// Builds its cards by hand under the names the rules look for, so a rule is tested with known
// effects and costs whatever the catalogue says about that card.
class CardRulesTest : public FightFixture {
public:
    void SetUp() override {
        FightFixture::SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        StartFight();
    }
    // The name is set before the card is dealt, because the setup of the card object already
    // applies rules by name, such as the lowered cost of Channel Pain.
    static CardObject* Named(const std::string& name, std::vector<std::shared_ptr<CardEffect>> effects,
                             int cost = 1) {
        auto card = MakeCard(std::move(effects), cost);
        card->name = name;
        return GiveCard(card);
    }
    // Returns the key of the reason, or an empty string if the card may be played. The argument
    // that fills a number into the text isn't needed here and is dropped.
    static std::string Reason(const CardObject& card) {
        std::string argument;
        return CardRules::Refusal(card, false, argument);
    }
};
}  // namespace

TEST_F(CardRulesTest, PlayConditionsRefuseWithTheirReasons) {
    struct Case {
        const char* name;
        // Runs after the card is dealt, so it can change the card object itself as well as the
        // board and the player.
        std::function<void(CardObject&)> arrange;
        std::string reason;
    };
    // Conditions with a threshold have a row on each side where the limit matters: Smite is
    // refused at 4 Sacrifice and allowed at 5, Finisher is refused after 1 attack and allowed
    // after 3.
    const std::vector<Case> cases = {
        {"Test Card", [](CardObject&) {}, ""},
        {"Test Card", [](CardObject& c) { c.copyOfCard->unPlayable = true; }, "unplayable"},
        {"Test Card", [](CardObject&) { Player().currentEnergy = 0; }, "notEnoughEnergy"},
        {"Test Card", [](CardObject& c) { c.card->isMulticast = true; }, "notEnoughSS"},
        {"Finisher", [](CardObject&) { Board().numberOfAttackCardsUsed = 1; }, "playXAttacksFirst"},
        {"Finisher", [](CardObject&) { Board().numberOfAttackCardsUsed = 3; }, ""},
        {"Daybreak", [](CardObject&) {}, ""},
        {"Beacon", [](CardObject&) {}, "beaconConditionText"},
        {"Purge", [](CardObject&) {}, "purgeConditionText"},
        {"Purge", [](CardObject&) { Player().ApplyBuffDebuff(BuffDebuffType::OVERHEAL, 1); }, ""},
        {"Smite", [](CardObject&) { Player().ApplyBuffDebuff(BuffDebuffType::SACRIFICE, 4); },
         "smiteConditionText"},
        {"Smite", [](CardObject&) { Player().ApplyBuffDebuff(BuffDebuffType::SACRIFICE, 5); }, ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Names repeat in the table, so the index is added to tell which row failed.
        SCOPED_TRACE(cases[i].name + std::string(" #") + std::to_string(i));
        // Each later row gets a new fight, as statuses and counters would otherwise carry over.
        // The first row uses the one GoogleTest has already set up, and the last is left for
        // GoogleTest to tear down, so the calls stay paired.
        if (i > 0) {
            TearDown();
            SetUp();
        }
        CardObject* card = Named(cases[i].name, {MakeEffect(Effect::DAMAGE, Target::PICKEDTARGET, "6")});
        cases[i].arrange(*card);
        EXPECT_EQ(Reason(*card), cases[i].reason);
    }
}

TEST_F(CardRulesTest, AFailedTestShowsItsFilledReasonInRed) {
    // Finisher wants 3 attacks, so with 1 used the text must name the 2 that remain.
    Board().numberOfAttackCardsUsed = 1;
    CardObject* card = Named("Finisher", {MakeEffect(Effect::DAMAGE, Target::PICKEDTARGET, "6")});
    // Asking is what writes the message: the refusal's key is looked up, its number filled in, and
    // the result put on the board's description text.
    EXPECT_FALSE(card->CanBePlayed());
    EXPECT_EQ(Board().cardTargetDescriptionText->text, "Play 2 more attack cards first.");
    EXPECT_EQ(Board().cardTargetDescriptionText->color, engine::Color(1, 0, 0, 1));
}

TEST_F(CardRulesTest, EffectiveValuesFollowThePlayersStatuses) {
    CardObject* card = Named("Test Card", {MakeEffect(Effect::DAMAGE, Target::PICKEDTARGET, "6"),
                                           MakeEffect(Effect::ARMOR, Target::SELF, "5")});
    CardObject* suitUp = Named("Suit Up", {MakeEffect(Effect::ARMOR, Target::SELF, "5")});
    Player().ApplyBuffDebuff(BuffDebuffType::POWER, 3);
    Player().ApplyBuffDebuff(BuffDebuffType::FEEBLE, 1);
    Player().ApplyBuffDebuff(BuffDebuffType::ARCHANGELSBLESSING, 1);
    Player().ApplyBuffDebuff(BuffDebuffType::TOUGHNESS, 2);
    Player().ApplyBuffDebuff(BuffDebuffType::FRAGILE, 1);
    // The fraction is dropped after each factor: 9 x 0.75 = 6.75 becomes 6, then 6 x 1.5 = 9.
    // Rounding just once at the end would give 10.
    EXPECT_EQ(card->GetEffectValue(0, nullptr), 9);  // ((6 + 3) x 0.75 -> 6) x 1.5
    EXPECT_EQ(card->GetEffectValue(1, nullptr), 5);  // (5 + 2) x 0.75 -> 5
    // Suit Up leaves Toughness out: 5 x 0.75 = 3.75 becomes 3, where the same effect on the other
    // card gives 5.
    EXPECT_EQ(suitUp->GetEffectValue(0, nullptr), 3);
    // An index past the last effect gives 0 instead of failing, which lets a description name an
    // effect the card doesn't have.
    EXPECT_EQ(card->GetEffectValue(7, nullptr), 0);
}

TEST_F(CardRulesTest, AValueAboveTheCardsOwnShowsGreenAndADroppedTokenVanishes) {
    CardObject* card = Named("Test Card", {MakeEffect(Effect::DAMAGE, Target::PICKEDTARGET, "6", 2)});
    // {0} stands for the value of effect 0 and {r0} for its repeat count. {7} points at no effect
    // and must vanish without leaving a gap in the text.
    card->copyOfCard->description = "Deal {0} damage {r0} times.{7}";
    card->UpdateCardDescription();
    EXPECT_EQ(card->descriptionText->text,
              "Deal <color=#ffffff><b>6</b></color> damage <color=#ffffff><b>2</b></color> times.");
    // Power lifts the value from 6 to 8, above the card's own, so it turns green; the repeat count
    // is unchanged and stays white.
    Player().ApplyBuffDebuff(BuffDebuffType::POWER, 2);
    game->RunFrames(2);  // the refresh waits a frame
    EXPECT_EQ(card->descriptionText->text,
              "Deal <color=#25FF00><b>8</b></color> damage <color=#ffffff><b>2</b></color> times.");
}

TEST_F(CardRulesTest, TheCostShowsInTheColourOfItsDifferenceFromTheCardsOwn) {
    CardObject* card = Named("Test Card", {}, 3);
    // All three are measured against the card's own cost of 3: equal, one less and one more.
    const std::vector<std::pair<int, engine::Color>> cases = {
        {3, CardRules::COST_BASE}, {2, CardRules::COST_LOWER}, {4, CardRules::COST_HIGHER}};
    for (const auto& [cost, color] : cases) {
        card->SetEnergyCost(cost);
        card->UpdateCardVisual();
        EXPECT_EQ(card->energyText->text, std::to_string(cost));
        EXPECT_EQ(card->energyText->color, color);
    }
    // Multicast overrides the cost display: the text is 1 although the cost was last set to 4,
    // matching the one soul shard such a copy is paid with.
    card->card->isMulticast = true;
    card->UpdateCardVisual();
    EXPECT_EQ(card->energyText->text, "1");
    EXPECT_EQ(card->energyText->color, CardRules::COST_MULTICAST);
}

TEST_F(CardRulesTest, CountersLowerTheCostAtSetupAndAsTheyRise) {
    // The counter is raised before the card is dealt, so the setup has to take it into account: 3
    // - 2 = 1.
    Board().numberOfTimesLostHp = 2;
    CardObject* pain = Named("Channel Pain", {}, 3);
    EXPECT_EQ(pain->copyOfCard->energyCost, 1);
    for (int i = 0; i < 2; ++i)
        ObserverManager::GetInstance().PostMessage(
            ObserverManager::Key(ObserverManager::EventType::HPDAMAGETAKEN, Player().id));
    // Two more losses would bring the cost from 1 to -1; it stops at 0.
    EXPECT_EQ(pain->copyOfCard->energyCost, 0);

    Board().totalAmorUsed = 1;
    CardObject* shield = Named("Tower Shield", {}, 4);
    EXPECT_EQ(shield->copyOfCard->energyCost, 3);
    // The message carries the amount gained, and the cost falls by that amount rather than by one
    // per message: 3 - 2 = 1.
    ObserverManager::GetInstance().PostMessage(
        ObserverManager::Key(ObserverManager::EventType::ONARMORGAINED), 2);
    EXPECT_EQ(shield->copyOfCard->energyCost, 1);
    shield->RevertEnergyCostToOriginal();
    EXPECT_EQ(shield->copyOfCard->energyCost, 3);  // base less the counter, which the bus did not raise here

    Player().ApplyBuffDebuff(BuffDebuffType::OVERHEAL, 1);
    // One stack of Overheal takes the whole cost of 3 away. The card comes through the draw here,
    // so the rule is shown to apply on that path too.
    auto consecration = MakeCard({}, 3);
    consecration->name = "Consecration";
    EXPECT_EQ(Board().DrawCardFromMainDeck(consecration, 2, false, false)->copyOfCard->energyCost, 0);
}

TEST_F(CardRulesTest, RuleWritesStayWithTheCardObjectAndNeverReachTheCatalogue) {
    const std::shared_ptr<Card> catalogue = Deck::cardsDictionary.at("Slash");
    // The same catalogue entry is dealt twice without copying it first, so keeping the two objects
    // apart is left to the dealing itself.
    CardObject* first = GiveCard(catalogue);
    CardObject* second = GiveCard(catalogue);
    // Both records are overwritten, since rules write to either; neither write may show in the
    // catalogue or in the second object.
    first->card->effects[0]->value = "0";
    first->copyOfCard->effects[0]->value = "0";
    EXPECT_EQ(catalogue->effects[0]->value, "6");
    EXPECT_EQ(second->card->effects[0]->value, "6");
    EXPECT_EQ(second->GetEffectValue(0, nullptr), 6);
    // The discarded card goes to the pile with its changed value, so a write outlives the card
    // object even though the catalogue keeps its 6.
    first->Discard();
    ASSERT_FALSE(Deck::discardPile.empty());
    EXPECT_EQ(Deck::discardPile.back()->effects[0]->value, "0");  // the pile entry keeps the write
}

TEST_F(CardRulesTest, MulticastCopiesArePaidOneSoulShardEach) {
    Player().ApplyBuffDebuff(BuffDebuffType::SOULSHARD, 2);
    // The energy amount is 0, so nothing but the soul shards can decide the result. Two shards pay
    // for two copies, and the third is refused without taking the count below 0.
    EXPECT_TRUE(Player().TryUseEnergy(0, true));
    EXPECT_TRUE(Player().TryUseEnergy(0, true));
    const CharacterBuffDebuff* shards = Player().GetBuffDebuffFromType(BuffDebuffType::SOULSHARD);
    ASSERT_NE(shards, nullptr);  // an empty pouch stays on the player
    EXPECT_EQ(shards->X, 0);
    EXPECT_FALSE(Player().TryUseEnergy(0, true));
    EXPECT_EQ(shards->X, 0);
}
