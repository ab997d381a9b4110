// The main menu as the player works it: presses at the buttons' places on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "MenuFixture.hpp"
#include "cards/Deck.hpp"
#include "core/Achievements.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"
#include "engine/services/ScriptedGameServices.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Image.hpp"
#include "meta/DeckMenuManager.hpp"

namespace {
using namespace mb;
using mb::test::TestGame;
using State = MasterManager::State;

// Runs a whole game per case and works the menu by named button presses, checking the live
// managers and what was written to the preference store. Start-up reads its input once, so a
// stored player record, scripted services or a replacement achievement table must be in place
// after TestGame is built and before ReachMenu. Values the menu reads only at a press, such as the
// current run's class or its lock, are set on Saves() after ReachMenu instead. Negative checks run
// a fixed number of frames, since there is no event to wait for.
class Menu : public mb::test::MenuTest {
protected:
    // A stored player record, read at the first frame's start-up.
    static void StorePlayer(const PlayerData& player) {
        engine::Prefs::SetString("resetVersion", "beta8");
        engine::Prefs::SetString("playerData", engine::WriteJson(player.ToJson()));
    }
    // The badge test relies on its points surviving start-up unchanged: a record stored with 0
    // points must still show no badge.
    static PlayerData Player() {
        PlayerData player;
        player.level = player.warlockLevel = player.paladinLevel = 1;
        player.initialUpgradePointsAwarded = true;
        return player;
    }
};

// An achievement table whose progress lives in memory until it is saved, as the real one does.
class LiveAchievements : public Achievements {
public:
    int progress = 0;
    std::vector<std::string> Titles() const override { return {"Bone Collector"}; }
    // Overwrites the live progress with the first stored record, or with 0 when nothing is stored.
    // Progress that was never saved is therefore lost on a rebuild, which is what the language
    // test detects.
    void InitializeDictionary() override {
        const auto& stored = SaveLoadManager::Get().achievementSaveDataList;
        progress = stored.empty() ? 0 : stored.front().currentProgress;
    }
    std::optional<std::vector<AchievementSaveData>> Progress() const override {
        return std::vector<AchievementSaveData>{{"Bone Collector", progress}};
    }
    // The transparent comparator lets IsComplete look up a string_view without building a string.
    // This set is independent of the progress counter, so a test can mark achievements complete
    // directly.
    std::set<std::string, std::less<>> complete;
    bool IsComplete(std::string_view key) const override { return complete.find(key) != complete.end(); }
};

TEST_F(Menu, StartContinuesTheStoredRunOnlyWhileItIsLocked) {
    for (const bool locked : {true, false}) {
        TestGame game;
        ReachMenu(game);
        GameData& run = Saves().gameData;
        run.playerClass = 1;
        Saves().InitializeClass();
        run.difficultyLevel = 4;
        // The lock is the only difference between the two passes; class and difficulty are the
        // same in both.
        run.difficultyLocked = locked;
        ASSERT_TRUE(game.Press("StartButton"));
        if (locked) {
            ASSERT_TRUE(game.RunUntil([] { return Settled(State::MAP) && SceneLoaded("MapScene"); }));
            EXPECT_EQ(Saves().gameData.playerClass, 1);
            EXPECT_EQ(Saves().gameData.difficultyLevel, 4);
            EXPECT_EQ(Saves().tutorialState, 0);
        } else {
            // Nothing should happen here, so a few frames are run to let a wrong change of state
            // begin before the check.
            game.RunFrames(10);
            EXPECT_EQ(Master().currentState, State::MAINMENU);
            EXPECT_TRUE(Shown(Selection().classSelectionPanel));
            EXPECT_EQ(Saves().tutorialState, 1);
        }
    }
}

// The language reload rebuilds the achievement table from the store: progress made since the
// last save must be stored first.
TEST_F(Menu, ChangingTheLanguageReloadsTheMenuAndKeepsAchievementProgress) {
    // The test keeps its own share of the table so that it can change the progress after handing
    // it over.
    auto achievements = std::make_shared<LiveAchievements>();
    TestGame game;
    // After the boot's own install, before the first frame's start-up reads it.
    Achievements::Install(achievements);
    ReachMenu(game);
    achievements->progress = 5;
    const engine::Ref<MainMenuManager> before = MainMenuManager::instance;

    ASSERT_TRUE(game.Press("LanguageDropdown"));
    ASSERT_TRUE(game.Press("Item 5: Français"));
    // The menu may still count as settled just after the press, so the wait also needs an instance
    // other than the old one. Once the old menu is destroyed its reference reads as null, so a
    // null instance compares equal to it and the wait goes on until the new menu exists.
    ASSERT_TRUE(
        game.RunUntil([&] { return Settled(State::MAINMENU) && MainMenuManager::instance != before; }));
    game.RunFrames(2);

    EXPECT_EQ(before, nullptr);
    // The store held no progress at the start, so a rebuild without a save first would read 0
    // here. Five survives only if it was stored before InitializeDictionary ran again.
    EXPECT_EQ(achievements->progress, 5);
    const auto stored = engine::ParseJson(engine::Prefs::GetString("achievementData"));
    ASSERT_TRUE(stored && stored->is_array() && stored->size() == 1);
    EXPECT_EQ(stored->at(0).at("currentProgress"), 5);
    EXPECT_EQ(Saves().settingsSaveData.languageString, "french");
    EXPECT_EQ(engine::ParseJson(engine::Prefs::GetString("settingsData"))->at("languageString"), "french");
    EXPECT_EQ(MainMenuManager::instance->languageDropdown->value(), 5);
}

TEST_F(Menu, TheRatingPromptComesAfterAnHourAndAHalfAndOnceMoreAfterFourHours) {
    struct Case {
        int presses;
        float seconds;
        bool shown;
    };
    // Each threshold is tried one second below and exactly on it: 5400 seconds is an hour and a
    // half, 14400 is four hours. With a count of two, even 90000 seconds brings no prompt.
    for (const Case c : {Case{0, 5399, false}, Case{0, 5400, true}, Case{1, 14399, false},
                         Case{1, 14400, true}, Case{2, 90000, false}}) {
        TestGame game;
        PlayerData player = Player();
        player.ratePressCount = c.presses;
        player.timeElapsed = c.seconds;
        StorePlayer(player);
        ReachMenu(game);
        game.RunFrames(30);
        EXPECT_EQ(Shown(engine::Ref<engine::GameObject>(&MainMenuManager::instance->rateUsCg->gameObject())),
                  c.shown)
            << c.presses << " " << c.seconds;
        // The count goes up when the prompt is shown, not when it is answered: 0 becomes 1 at 5400
        // seconds and 1 becomes 2 at 14400. The stored copy must agree at once, so leaving the
        // prompt unanswered still counts.
        const int count = c.presses + (c.shown ? 1 : 0);
        EXPECT_EQ(Saves().playerData.ratePressCount, count);
        EXPECT_EQ(engine::ParseJson(engine::Prefs::GetString("playerData"))->at("ratePressCount"), count);
    }
}

TEST_F(Menu, AnsweringTheRatingPromptYesOpensTheStorePageAndEndsItForGood) {
    for (const bool yes : {true, false}) {
        TestGame game;
        std::vector<std::string> opened;
        engine::Device::SetUrlOpener([&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        PlayerData player = Player();
        player.timeElapsed = 6000;
        StorePlayer(player);
        ReachMenu(game);
        // Set after ReachMenu because the menu instance must exist, and before the press that uses
        // it. The {0} is replaced by the application identifier.
        MainMenuManager::instance->AndroidRatingURI = "https://store.example/details?id={0}";
        game.RunFrames(30);
        ASSERT_TRUE(game.Press(yes ? "RateYesButton" : "RateNoButton"));
        game.RunFrames(30);
        EXPECT_FALSE(MainMenuManager::instance->rateUsCg->gameObject().activeSelf());
        // Showing the prompt has already made the count 1. Yes raises it to 2, the count at which
        // the prompt no longer comes; no leaves 1, so the four-hour prompt is still ahead.
        EXPECT_EQ(Saves().playerData.ratePressCount, yes ? 2 : 1);
        EXPECT_EQ(opened, yes ? std::vector<std::string>{"https://store.example/details?id=" +
                                                         engine::Device::AppIdentifier()}
                              : std::vector<std::string>{});
        // The opener holds a reference to this pass's vector, so it is removed before the vector
        // goes out of scope.
        engine::Device::SetUrlOpener(nullptr);
    }
}

// After one failed automatic sign-in the menu signs in only from the leaderboard button, which
// then reports the high score and shows the board.
TEST_F(Menu, AFailedAutomaticSignInIsNotRepeatedAndTheLeaderboardSignsInItself) {
    TestGame game;
    // Ownership passes to the services; the returned reference stays with the test to script
    // results and read the counters. Installing before ReachMenu lets the automatic sign-in of
    // start-up reach this object.
    auto& services = engine::Services::InstallGames(std::make_unique<engine::ScriptedGameServices>());
    services.SetSignInResult(false);
    PlayerData player = Player();
    player.highScore = 4321;
    StorePlayer(player);
    ReachMenu(game);
    EXPECT_EQ(services.activations, 1);
    EXPECT_EQ(services.signIns, 1);
    // The fallback is 1, so a missing key would fail here: the failed sign-in must have written
    // the 0.
    EXPECT_EQ(engine::Prefs::GetInt(MainMenuManager::AUTO_SIGN_IN_KEY, 1), 0);

    Master().StartMainMenu();
    ASSERT_TRUE(game.RunUntil([] { return Settled(State::MAINMENU) && MainMenuManager::instance; }));
    game.RunFrames(5);
    EXPECT_EQ(services.signIns, 1);

    services.SetSignInResult(true);
    ASSERT_TRUE(game.Press("LeaderboardButton"));
    game.RunFrames(3);
    // One failed automatic attempt plus the one from the button. The second visit to the menu
    // added none.
    EXPECT_EQ(services.signIns, 2);
    ASSERT_EQ(services.reports.size(), 1u);
    EXPECT_EQ(services.reports[0], (std::pair<std::string, std::int64_t>{Master().leaderboardId, 4321}));
    EXPECT_EQ(services.shownLeaderboards, std::vector<std::string>{Master().leaderboardId});
}

TEST_F(Menu, TheCollectionOpensOnTheTabOfTheRunsClass) {
    struct Case {
        int runClass;
        PlayerClass tab;
    };
    for (const Case c :
         {Case{2, PlayerClass::PALADIN}, Case{1, PlayerClass::WARLOCK}, Case{0, PlayerClass::WARRIOR}}) {
        TestGame game;
        ReachMenu(game);
        // Changed once the menu is up, so the tab must follow the run's class as it is when the
        // panel opens, not as it was at start-up.
        Saves().gameData.playerClass = c.runClass;
        ASSERT_TRUE(game.Press("CollectionButton"));
        game.RunFrames(30);
        const MainMenuManager& menu = *MainMenuManager::instance;
        EXPECT_EQ(menu.activeClassTab, c.tab);
        // The chosen tab's button is the disabled one, which is why a second press on it is
        // refused further down.
        EXPECT_EQ(menu.paladinButton->interactable, c.tab != PlayerClass::PALADIN);
        EXPECT_EQ(menu.warriorButton->interactable, c.tab != PlayerClass::WARRIOR);
        const engine::Image* front = c.tab == PlayerClass::PALADIN   ? menu.paladinTab.get()
                                     : c.tab == PlayerClass::WARLOCK ? menu.warlockTab.get()
                                                                     : menu.warriorTab.get();
        const auto& siblings = front->gameObject().parent()->children();
        // The front tab is recognised by being the last child of its parent, so choosing a tab
        // must also reorder the siblings.
        EXPECT_EQ(siblings.back().get(), &front->gameObject());
    }
    // A tab pressed in the panel takes the front and the white look.
    TestGame game;
    ReachMenu(game);
    ASSERT_TRUE(game.Press("CollectionButton"));
    game.RunFrames(30);
    ASSERT_TRUE(game.Press("PaladinTab"));
    const MainMenuManager& menu = *MainMenuManager::instance;
    EXPECT_EQ(menu.activeClassTab, PlayerClass::PALADIN);
    EXPECT_EQ(menu.paladinText->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_NEAR(menu.warriorTab->color.r, 84.0f / 255.0f, 1e-6);
    EXPECT_FALSE(game.Press("PaladinTab"));
    ASSERT_TRUE(game.Press("DeckMenuCloseButton"));
    game.RunFrames(30);
    EXPECT_FALSE(menu.deckMenu->gameObject().activeSelf());
}

// The badge counts completed achievements whose reward card is still locked; opening the panel
// hides it.
TEST_F(Menu, TheAchievementBadgeCountsUnclaimedRewardsOfCompletedAchievements) {
    auto achievements = std::make_shared<LiveAchievements>();
    achievements->complete = {"First", "Second", "Third"};
    TestGame game;
    // After the boot's own install, before the first frame's start-up reads it.
    Achievements::Install(achievements);
    ReachMenu(game);
    MainMenuManager& menu = *MainMenuManager::instance;
    EXPECT_FALSE(Shown(menu.achievementNotificationIcon));
    std::vector<std::string> locked;
    std::string unlocked;
    // Cards are picked by their lock state rather than by name, so the test does not depend on
    // which cards start unlocked. It needs two locked ones and one unlocked.
    for (const auto& [name, record] : Deck::cardDataDictionary) {
        if (!record->isUnlocked && locked.size() < 2) locked.push_back(name);
        if (record->isUnlocked && unlocked.empty()) unlocked = name;
    }
    ASSERT_EQ(locked.size(), 2u);
    ASSERT_FALSE(unlocked.empty());
    menu.achievementNames = {"First", "Second", "Third", "Fourth"};
    // Names and reward cards are paired by index. First and Third are complete with locked cards
    // and count; Second is complete but its card is unlocked; Fourth has a locked card but is not
    // complete. That gives 2.
    menu.rewardCardNames = {locked[0], unlocked, locked[1], locked[1]};
    menu.CheckAchievements();
    EXPECT_TRUE(Shown(menu.achievementNotificationIcon));
    EXPECT_EQ(menu.achievementNotificationText->text, "2");
    ASSERT_TRUE(game.Press("AchievementsButton"));
    game.RunFrames(30);
    EXPECT_FALSE(Shown(menu.achievementNotificationIcon));
    EXPECT_TRUE(menu.achievementCanvasGroup->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(menu.achievementCanvasGroup->alpha, 1);
    ASSERT_TRUE(game.Press("AchievementCloseButton"));
    game.RunFrames(30);
    EXPECT_FALSE(menu.achievementCanvasGroup->gameObject().activeSelf());
}

TEST_F(Menu, TheUpgradeBadgeShowsUnspentPointsUpToNinetyNine) {
    struct Case {
        int points;
        bool shown;
        const char* text;
    };
    // Zero and negative points show no badge. From 1 to 99 the number itself is shown, and above
    // that the text stays at 99, so 100 and 250 look the same.
    for (const Case c : {Case{0, false, ""}, Case{-3, false, ""}, Case{7, true, "7"}, Case{99, true, "99"},
                         Case{100, true, "99"}, Case{250, true, "99"}}) {
        TestGame game;
        PlayerData player = Player();
        player.availableUpgradePoints = c.points;
        StorePlayer(player);
        ReachMenu(game);
        const MainMenuManager& menu = *MainMenuManager::instance;
        EXPECT_EQ(Shown(menu.upgradeNotificationIcon), c.shown) << c.points;
        if (c.shown) EXPECT_EQ(menu.upgradeNotificationText->text, c.text) << c.points;
    }
}

}  // namespace
