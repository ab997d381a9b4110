// The rest site: the heal's number with the relics that change it, the two rests and their one use
// per visit, the bamboo's late heal, and card removal at its rising price.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventFixture.hpp"
#include "cards/Deck.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "meta/DeckMenuManager.hpp"
#include "run/RestManager.hpp"

namespace mb::test {
namespace {

// Brings a run to the rest site and works it mostly through presses on named objects, as a player
// would. EnterRest comes first in a test, since Site and Grid dereference the site's manager.
class Rest : public EventFixture {
public:
    // A warrior run on the rest site with this health, gold and deck, holding `relics`.
    void EnterRest(int health, int maxHealth, const std::vector<RelicType>& relics = {}, int gold = 100,
                   std::vector<std::string> deck = std::vector<std::string>(10, "Slash")) {
        SetUpRun(deck);
        GameData& run = SaveLoadManager::Get().gameData;
        run.maxHp = maxHealth;
        run.currentHp = health;
        run.gold = gold;
        run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
        Master().StartMap();
        ASSERT_TRUE(game->RunUntil(Settled));
        // Relics are given after the map is up and before the site starts, because the site works
        // out its heal and its options on arrival.
        for (const RelicType relic : relics)
            Hold(relic);
        Master().StartRest();
        // The manager is waited for as well, since the tests reach everything on the site through
        // it.
        ASSERT_TRUE(game->RunUntil([] { return Settled() && RestManager::instance; }));
        game->RunFrames(2);
    }

    static RestManager& Site() { return *RestManager::instance; }
    // Goes through the site's own menu and not DeckMenuManager::instance, which names the other
    // grid once the player's deck button has opened it.
    static DeckMenuManager& Grid() { return *Site().deckMenu->GetComponent<DeckMenuManager>(); }

    // The removal grid opened from the site, filled and faded in.
    void OpenGrid() {
        ASSERT_TRUE(game->Press("MeditateButton"));
        ASSERT_TRUE(game->RunUntil([] { return Grid().IsFilled() && Grid().canvasGroup->alpha >= 1; }, 600));
    }

    // Presses the first shown card and answers the confirmation; the price it asked.
    int RemoveFirstCard(bool yes = true) {
        // Places can be empty or hidden, so the first active one is pressed and the loop ends
        // there.
        for (const engine::Ref<CardPicker>& place : Grid().cardPickerArray) {
            if (!place || !place->gameObject().activeInHierarchy()) continue;
            EXPECT_TRUE(game->Press(place->gameObject().name));
            break;
        }
        // Read before the answer, because a confirmed removal raises it: the first one returns 0
        // while the field then holds 200.
        const int price = Grid().cardRemoveCost;
        EXPECT_TRUE(Grid().cardRemovePanel->activeSelf());
        EXPECT_TRUE(game->Press(yes ? "CardRemoveYesButton" : "CardRemoveNoButton"));
        // The grid fills again after the answer; waiting here lets the next call find its cards in
        // place.
        EXPECT_TRUE(game->RunUntil([] { return Grid().IsFilled(); }, 600));
        return price;
    }
};

TEST_F(Rest, TheHealIsAQuarterOfTheMaximumWithThePillowAndCappedAtTheMissingHealth) {
    struct Case {
        int health, maxHealth;
        bool pillow;
        int heal;
    };
    // A quarter of 40 is 10. At 10 of 40 the pillow makes it 22, which fits into the missing 30;
    // at 30 of 40 the same 22 is cut to the missing 10. At full health nothing is missing, so the
    // heal is 0.
    for (const Case c : {Case{30, 40, false, 10}, Case{30, 40, true, 10}, Case{10, 40, false, 10},
                         Case{10, 40, true, 22}, Case{41, 41, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.health) + "/" + std::to_string(c.maxHealth) +
                     (c.pillow ? " pillow" : ""));
        // Each case gets a fresh game, so a pillow held in one does not count in the next.
        TearDown();
        SetUp();
        EnterRest(c.health, c.maxHealth,
                  c.pillow ? std::vector<RelicType>{RelicType::SILKPILLOW} : std::vector<RelicType>{});
        EXPECT_EQ(Site().healAmount, c.heal);
        EXPECT_EQ(Site().healthText->text, "Heal " + std::to_string(c.heal) + " health");
        EXPECT_TRUE(Site().maxHpOption->activeSelf());
    }
}

TEST_F(Rest, HealingUsesTheRestAndReturnsToTheMap) {
    EnterRest(10, 40);
    ASSERT_TRUE(game->Press("HealButton"));
    EXPECT_EQ(Player().GetCurrentHealth(), 20);
    EXPECT_TRUE(Site().isUsed);
    // The site is on its way out: a second rest gives nothing.
    Site().OnMaxHpPressed();
    // An accepted second rest would have made this 44.
    EXPECT_EQ(Player().GetMaxHealth(), 40);
    ASSERT_TRUE(game->RunUntil(Settled));
    EXPECT_EQ(Master().currentState, MasterManager::State::MAP);
    // The healed value has also reached the saved run by the time the map is back.
    EXPECT_EQ(SaveLoadManager::Get().gameData.currentHp, 20);
}

TEST_F(Rest, RaisingTheMaximumKeepsTheCurrentHealth) {
    EnterRest(30, 40);
    ASSERT_TRUE(game->Press("MaxHpButton"));
    // The maximum grows by 4 and the current health stays at 30, so the missing health goes from
    // 10 to 14.
    EXPECT_EQ(Player().GetMaxHealth(), 44);
    EXPECT_EQ(Player().GetCurrentHealth(), 30);
    ASSERT_TRUE(game->RunUntil(Settled));
    EXPECT_EQ(SaveLoadManager::Get().gameData.maxHp, 44);
}

TEST_F(Rest, CaffeinePillsLeaveOnlyTheHealAndTheDeck) {
    EnterRest(30, 40, {RelicType::CAFFEINEPILLS});
    EXPECT_FALSE(Site().maxHpOption->activeInHierarchy());
    // A press on a hidden button reports false, so the option is out of reach as well as out of
    // sight.
    EXPECT_FALSE(game->Press("MaxHpButton"));
    OpenGrid();
    EXPECT_TRUE(Grid().gameObject().activeInHierarchy());
}

TEST_F(Rest, StackedBambooHealsThreePerTwoAbilitiesOneSecondAfterArrival) {
    std::vector<std::string> deck(5, "Bound");
    deck.insert(deck.end(), 5, "Slash");
    // The numbers below rest on Bound being an ability in the game's content, so that is checked
    // first.
    ASSERT_EQ(Deck::cardsDictionary.at("Bound")->type, Card::Type::ABILITY);
    EnterRest(10, 40, {RelicType::STACKEDBAMBOO}, 100, deck);
    EXPECT_EQ(Player().GetCurrentHealth(), 10);
    game->RunSeconds(1);
    // Five abilities make two full pairs, and the fifth adds nothing: 10 + 2 × 3 = 16.
    EXPECT_EQ(Player().GetCurrentHealth(), 16);
    // The heal choice keeps the number it showed on arrival.
    EXPECT_EQ(Site().healAmount, 10);
}

TEST_F(Rest, RemovalsCostZeroThenTwoHundredFiveHundredAndAThousandAndANewSiteStartsFree) {
    EnterRest(30, 40, {}, 3000);
    OpenGrid();
    std::vector<int> prices;
    for (int i = 0; i < 5; ++i)
        prices.push_back(RemoveFirstCard());
    // The price stops rising at 1000. The five removals add up to 2700, which the 3000 gold
    // covers, so none is refused.
    EXPECT_EQ(prices, (std::vector<int>{0, 200, 500, 1000, 1000}));
    EXPECT_EQ(Player().GetGoldAmount(), 3000 - 2700);
    EXPECT_EQ(Deck::baseLibrary.size(), 5u);
    // Removing did not use up the rest.
    EXPECT_FALSE(Site().isUsed);
    ASSERT_TRUE(game->Press("DeckMenuCloseButton"));
    // Gives the closing grid time to get out of the way before a button of the site below it is
    // pressed.
    game->RunFrames(30);
    ASSERT_TRUE(game->Press("HealButton"));
    ASSERT_TRUE(game->RunUntil(Settled));
    EXPECT_EQ(SaveLoadManager::Get().gameData.baseLibraryCardList->size(), 5u);

    Master().StartRest();
    ASSERT_TRUE(game->RunUntil([] { return Settled() && RestManager::instance; }));
    game->RunFrames(2);
    OpenGrid();
    // The count of removals belongs to the visit: the last price was 1000, and the new site starts
    // at 0 again.
    EXPECT_EQ(Grid().cardRemoveCost, 0);
}

TEST_F(Rest, TheConfirmationNamesTheCardAndPriceAndRefusesWhatTheGoldDoesNotCover) {
    EnterRest(30, 40, {}, 150);
    OpenGrid();
    EXPECT_EQ(RemoveFirstCard(), 0);
    EXPECT_EQ(Player().GetGoldAmount(), 150);
    // Pressed directly and not through RemoveFirstCard, which would answer the confirmation before
    // its text can be read.
    ASSERT_TRUE(game->Press("GridCard17"));
    const std::string& text = Grid().cardRemoveText->text;
    EXPECT_NE(text.find("<color=#FF6161><b>Slash</b></color>"), std::string::npos) << text;
    EXPECT_NE(text.find("<color=#FFC70E><b>200</b></color>"), std::string::npos) << text;
    EXPECT_FALSE(Grid().cardRemoveYesButton->interactable);
    // The handler checks the gold again.
    Grid().CardRemoveButtonPressed(true);
    EXPECT_FALSE(Grid().cardRemovePanel->activeSelf());
    EXPECT_EQ(Player().GetGoldAmount(), 150);
    // Only the free removal took a card, 10 to 9, and the refused one leaves the price at 200.
    EXPECT_EQ(Deck::baseLibrary.size(), 9u);
    EXPECT_EQ(Grid().cardRemoveCost, 200);
}

// The player's deck button shows the run deck over the site in a grid of its own, without removal.
TEST_F(Rest, TheDeckButtonShowsTheRunDeckWithoutRemoval) {
    EnterRest(30, 40, {}, 100, {"Slash", "Slash", "Bound"});
    ASSERT_TRUE(game->Press("DeckButton"));
    DeckMenuManager* view = DeckMenuManager::instance.get();
    ASSERT_NE(view, nullptr);
    // The instance now names the view opened by the deck button, while the site keeps its own
    // grid.
    ASSERT_NE(view, &Grid());
    EXPECT_FALSE(view->cardRemoval);
    ASSERT_TRUE(game->RunUntil([view] { return view->IsFilled() && view->canvasGroup->alpha >= 1; }, 600));
    // Copies are counted one by one: two Slashes and a Bound are two kinds but three cards.
    EXPECT_EQ(view->cardCountText->text, "3");
    ASSERT_TRUE(game->Press("GridCard17"));
    // Without removal a pressed card is enlarged, and this grid has no confirmation panel at all.
    EXPECT_TRUE(view->zoomedCardPanel->activeSelf());
    EXPECT_EQ(view->cardRemovePanel, nullptr);
}

}  // namespace
}  // namespace mb::test
