// The card grid screen: the place tables against the catalogue, the collection's fill and
// counter, the run deck view's copy counts, the zoom view's keyword rows and the permanent
// upgrade with its points.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "TempDir.hpp"
#include "cards/CardPicker.hpp"
#include "cards/Deck.hpp"
#include "combat/DeckView.hpp"
#include "core/LanguageManager.hpp"
#include "engine/ui/Format.hpp"
#include "meta/DeckMenuManager.hpp"

namespace mb::test {
namespace {

// Opens the card grid from the menu and checks what it shows after filling, switching class,
// zooming and upgrading. Grid is the menu's own grid; the run deck view brings up a second
// manager, which its test reaches through DeckMenuManager::instance. PlaceOf turns a card name
// into its place in the class shown, and that number leads to the picker through Place or to the
// button named "GridCard" plus the number. ReachMenu has to come before these helpers, and since
// the grid fills over several frames, tests wait for IsFilled before reading places.
class DeckMenu : public MenuTest {
protected:
    static DeckMenuManager& Grid() { return *MainMenuManager::instance->deckMenu; }
    static CardPicker& Place(int index) { return *Grid().cardPickerArray.at(static_cast<size_t>(index)); }
    // Looks in the table of the class now shown, so the right tab must be open first; at() throws
    // for a name that is not in it.
    static int PlaceOf(const std::string& name) { return Grid().cardIndexDictionary->at(name); }

    static void OpenCollection(TestGame& game) {
        ReachMenu(game);
        ASSERT_TRUE(game.Press("CollectionButton"));
        // Being filled is not enough: the grid also fades in, and the wait lasts until it is fully
        // opaque.
        ASSERT_TRUE(game.RunUntil([] { return Grid().IsFilled() && Grid().canvasGroup->alpha >= 1; }, 600));
    }
};

TEST_F(DeckMenu, EveryClassCardHasExactlyOnePlaceInItsClasssTable) {
    TestGame game;
    ReachMenu(game);
    const DeckMenuManager& grid = Grid();
    for (const auto& [cardClass, table] :
         {std::pair{Card::Class::WARRIOR, &grid.warriorCardIndexDictionary},
          std::pair{Card::Class::WARLOCK, &grid.warlockCardIndexDictionary},
          std::pair{Card::Class::PALADIN, &grid.paladinCardIndexDictionary}}) {
        // The names come from two sources, the card catalogue and the grid's table. Equal sets
        // mean that no card of the class lacks a place and that no place names a card of another
        // class.
        std::set<std::string> catalogue;
        for (const auto& [name, card] : Deck::cardsDictionary)
            if (card->cardClass == cardClass) catalogue.insert(name);
        std::set<std::string> placed;
        std::set<int> places;
        for (const auto& [name, place] : *table) {
            placed.insert(name);
            places.insert(place);
        }
        EXPECT_EQ(placed, catalogue);
        // 65 different places with 0 as the lowest and 64 as the highest leave no gap in the grid.
        EXPECT_EQ(places.size(), 65u);
        EXPECT_EQ(*places.begin(), 0);
        EXPECT_EQ(*places.rbegin(), 64);
    }
}

TEST_F(DeckMenu, TheCollectionFillsOnePlacePerFrameAndCountsToSixtyFive) {
    TestGame game;
    ReachMenu(game);
    ASSERT_TRUE(game.Press("CollectionButton"));
    EXPECT_FALSE(Grid().IsFilled());
    // Read right after the press, before the fill is done, so the counter must not show its final
    // text yet.
    const std::string early = Grid().cardCountText->text;
    EXPECT_NE(early, "65/65");
    ASSERT_TRUE(game.RunUntil([] { return Grid().IsFilled(); }, 600));
    EXPECT_EQ(Grid().cardCountText->text, "65/65");
    // PlaceNames lists a class's cards by place, so index i is the card expected at place i. The
    // warrior's cards are the ones shown when the collection opens.
    const std::vector<std::string>& names = DeckMenuManager::PlaceNames(Card::Class::WARRIOR);
    for (int i = 0; i < 65; ++i) {
        ASSERT_TRUE(Place(i).gameObject().activeSelf()) << i;
        EXPECT_EQ(Place(i).card->name, names[static_cast<size_t>(i)]);
    }
    // Another tab fills the grid again with its class.
    game.RunFrames(30);
    ASSERT_TRUE(game.Press("WarlockTab"));
    ASSERT_TRUE(game.RunUntil([] { return Grid().IsFilled(); }, 600));
    EXPECT_EQ(Grid().cardCountText->text, "65/65");
    // Both classes end at 65/65, so the card in the first place is what tells the two fills apart.
    EXPECT_EQ(Place(0).card->name, "Blight");
}

TEST_F(DeckMenu, TheRunDeckViewShowsEachCardOnceWithItsCopies) {
    TestGame game;
    ReachMenu(game);
    Saves().gameData.playerClass = 0;
    // The list must be set before InitializeBaseLibrary and the view opened after it, so that the
    // view shows these six cards.
    Saves().gameData.baseLibraryCardList = {"Slash", "Bound", "Slash", "Guard", "Bound", "Slash"};
    Deck::InitializeBaseLibrary();
    DeckView::Current().Open();
    DeckMenuManager* view = DeckMenuManager::instance.get();
    ASSERT_NE(view, nullptr);
    // The view has its own manager, so from here on the test reads through view and not through
    // Grid().
    ASSERT_NE(view, MainMenuManager::instance->deckMenu.get());
    ASSERT_TRUE(game.RunUntil([view] { return view->IsFilled(); }, 600));
    // The counter shows all copies, 3 + 2 + 1 = 6, without a total to reach.
    EXPECT_EQ(view->cardCountText->text, "6");
    int shown = 0;
    for (const engine::Ref<CardPicker>& place : view->cardPickerArray)
        shown += place->gameObject().activeSelf() ? 1 : 0;
    // Three different names give three visible places; the places of the class's other cards stay
    // inactive.
    EXPECT_EQ(shown, 3);
    // Gives the text of a card's copy badge, or "hidden" when the badge is off, as it is for a
    // single copy.
    const auto badge = [view](const std::string& name) -> std::string {
        const CardPicker& place =
            *view->cardPickerArray.at(static_cast<size_t>(view->cardIndexDictionary->at(name)));
        return place.countImage->activeSelf() ? place.countText->text : "hidden";
    };
    EXPECT_EQ(badge("Slash"), "3");
    EXPECT_EQ(badge("Bound"), "2");
    EXPECT_EQ(badge("Guard"), "hidden");
}

TEST_F(DeckMenu, TheZoomListsTheCardsKeywordsWithTheMulticastLast) {
    TestGame game;
    ReachMenu(game);
    ASSERT_TRUE(game.Press("CollectionButton"));
    game.RunFrames(30);
    ASSERT_TRUE(game.Press("WarlockTab"));
    ASSERT_TRUE(game.RunUntil([] { return Grid().IsFilled() && Grid().canvasGroup->alpha >= 1; }, 600));
    ASSERT_TRUE(game.Press("GridCard" + std::to_string(PlaceOf("Blight"))));
    EXPECT_TRUE(Grid().zoomedCardPanel->activeSelf());
    EXPECT_TRUE(Grid().buffDebuffZoomPanel->activeSelf());
    const LanguageManager& language = *LanguageManager::instance;
    std::vector<std::string> titles;
    for (const engine::Ref<engine::GameObject>& row : Grid().buffDebuffZoomItems) {
        EXPECT_TRUE(row->activeInHierarchy());
        titles.push_back(row->Find("Title")->GetComponent<engine::Text>()->text);
    }
    // Builds the expected title from the loaded language with X as its value, so the test does not
    // repeat the wording.
    const auto title = [&](const char* keyword) {
        return engine::FormatComposite(language.keywordTitles.at(keyword), {"X"});
    };
    EXPECT_EQ(titles, (std::vector<std::string>{title("disease"), title("soulshard"), title("multicast")}));
    // A second zoom replaces the rows.
    ASSERT_TRUE(game.Press("ZoomCloseButton"));
    EXPECT_FALSE(Grid().zoomedCardPanel->activeSelf());
    ASSERT_TRUE(game.Press("GridCard" + std::to_string(PlaceOf("Blight"))));
    game.RunFrames(1);
    // Three rows and not six: those of the first zoom are no longer in the list.
    EXPECT_EQ(Grid().buffDebuffZoomItems.size(), 3u);
}

TEST_F(DeckMenu, AnUpgradeSpendsOnePointAndStaysAfterARestart) {
    TempDir dir;
    TestGame::Options options;
    // The point, the upgrade and the restart all go through this one file, which the second game
    // opens again.
    options.prefsPath = dir.File("prefs.sqlite");
    {
        TestGame game(options);
        ReachMenu(game);
        Saves().playerData.availableUpgradePoints = 1;
        Saves().SavePlayerData();
        OpenCollection(game);
        EXPECT_EQ(Grid().upgradePointsText->text, "Upgrade points: 1");
        ASSERT_TRUE(game.Press("GridCard" + std::to_string(PlaceOf("Slash"))));
        // Before the purchase both versions are visible: the zoomed card is still Slash and the
        // preview beside it is Slash+.
        EXPECT_TRUE(Grid().upgradePreviewCard->gameObject().activeSelf());
        EXPECT_EQ(Grid().upgradePreviewCard->nameText->text, "Slash+");
        EXPECT_EQ(Grid().zoomedCardPicker->nameText->text, "Slash");
        ASSERT_TRUE(Grid().upgradeButton->interactable);
        ASSERT_TRUE(game.Press("UpgradeButton"));
        // One press has to change the card itself, the points, their text and the card's place in
        // the grid behind the zoom.
        EXPECT_TRUE(Deck::cardsDictionary.at("Slash")->isUpgraded);
        EXPECT_EQ(Saves().playerData.availableUpgradePoints, 0);
        EXPECT_EQ(Grid().upgradePointsText->text, "Upgrade points: 0");
        EXPECT_EQ(Place(PlaceOf("Slash")).nameText->text, "Slash+");
        // The upgraded preview grows into the zoomed card's place.
        game.RunSeconds(0.6f);
        // By now the preview has reached double size and the old card has faded out completely.
        EXPECT_FLOAT_EQ(Grid().upgradePreviewCard->gameObject().transform.localScale.x, 2);
        EXPECT_FLOAT_EQ(Grid().zoomedCardPicker->canvasGroup->alpha, 0);

        // An upgraded card offers no preview or button; with no points left the button is shown
        // but cannot be pressed.
        ASSERT_TRUE(game.Press("ZoomCloseButton"));
        ASSERT_TRUE(game.Press("GridCard" + std::to_string(PlaceOf("Slash"))));
        EXPECT_FALSE(Grid().upgradePreviewCard->gameObject().activeSelf());
        // Checked through the hierarchy, so it does not matter whether the button or one of its
        // parents is switched off.
        EXPECT_FALSE(Grid().upgradeButton->gameObject().activeInHierarchy());
        ASSERT_TRUE(game.Press("ZoomCloseButton"));
        // Guard has not been upgraded, so its button appears, but the only point went to Slash.
        ASSERT_TRUE(game.Press("GridCard" + std::to_string(PlaceOf("Guard"))));
        EXPECT_TRUE(Grid().upgradeButton->gameObject().activeInHierarchy());
        EXPECT_FALSE(Grid().upgradeButton->interactable);
    }
    TestGame game(options);
    ReachMenu(game);
    // No save was requested after the press, so the upgrade must have reached the store by the
    // game's own doing. Both the card and its data record have to carry it.
    EXPECT_TRUE(Deck::cardsDictionary.at("Slash")->isUpgraded);
    EXPECT_TRUE(Deck::cardDataDictionary.at("Slash")->isUpgraded);
    EXPECT_EQ(Saves().playerData.availableUpgradePoints, 0);
}

}  // namespace
}  // namespace mb::test
