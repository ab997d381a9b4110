// Run set-up as the player works it: every step is a press at a button's place on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "MenuFixture.hpp"
#include "core/RelicType.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"

namespace {
using namespace mb;
using mb::test::TestGame;
using State = MasterManager::State;

// Presses through the run set-up, from the start button by way of the mode and class panels to the
// map, and checks the shown panels, the saved settings and the run that results. The helpers turn
// groups of widgets into one answer and also fail the test when a group disagrees with itself.
// Unlocks are written to the live player after ReachMenu and before the press that reads them.
// Choosing a class and starting a run are separate steps: the first press on another class selects
// it, and a second press or the begin button starts.
class RunSetup : public mb::test::MenuTest {
protected:
    static std::string Indicator() { return Selection().difficultyIndicatorText->text; }
    static bool DecreaseEnabled() {
        const CharacterSelectionManager& s = Selection();
        const bool all = Interactable(s.decreaseDifficultyButton) &&
                         Interactable(s.doubleDecreaseDifficultyButton1) &&
                         Interactable(s.doubleDecreaseDifficultyButton2);
        // Not simply the opposite of the value above: when only some of the buttons are enabled
        // both are false, and the check below reports it.
        const bool none = !Interactable(s.decreaseDifficultyButton) &&
                          !Interactable(s.doubleDecreaseDifficultyButton1) &&
                          !Interactable(s.doubleDecreaseDifficultyButton2);
        // An EXPECT is used because gtest's ASSERT macros return without a value and so fit only
        // functions returning void.
        EXPECT_TRUE(all || none) << "the three decrease buttons go together";
        return all;
    }
    // Same contract as DecreaseEnabled: true only when the whole group is enabled, with a mixed
    // group reported as a failure.
    static bool IncreaseEnabled() {
        const CharacterSelectionManager& s = Selection();
        const bool all = Interactable(s.increaseDifficultyButton) &&
                         Interactable(s.doubleIncreaseDifficultyButton1) &&
                         Interactable(s.doubleIncreaseDifficultyButton2);
        const bool none = !Interactable(s.increaseDifficultyButton) &&
                          !Interactable(s.doubleIncreaseDifficultyButton1) &&
                          !Interactable(s.doubleIncreaseDifficultyButton2);
        EXPECT_TRUE(all || none) << "the three increase buttons go together";
        return all;
    }
    static bool TormentShown() {
        // Exactly one of the two difficulty displays must be visible; both or neither fails the
        // test.
        EXPECT_NE(Shown(Selection().tormentDifficulty), Shown(Selection().normalDifficulty));
        return Shown(Selection().tormentDifficulty);
    }
    // Gives the index of the visible class view, 0 warrior, 1 warlock, 2 paladin, or -1 when none
    // is shown. A second visible view is reported as a failure.
    static int SelectedView() {
        int selected = -1;
        for (int c = 0; c < 3; ++c) {
            if (!Shown(Selection().classContainerObjects[static_cast<size_t>(c)])) continue;
            EXPECT_EQ(selected, -1) << "exactly one class view is shown";
            selected = c;
        }
        return selected;
    }
    static void ReachMap(TestGame& game) {
        ASSERT_TRUE(game.RunUntil([] { return Settled(State::MAP) && SceneLoaded("MapScene"); }));
    }
};

TEST_F(RunSetup, ANewPlayerGoesStraightToClassicAtNormalAndMayPickAnyClass) {
    TestGame game;
    ReachMenu(game);
    ASSERT_TRUE(game.Press("StartButton"));
    EXPECT_FALSE(Shown(Selection().modeSelectionPanel));
    EXPECT_TRUE(Shown(Selection().classSelectionPanel));
    EXPECT_EQ(Selection().currentModeId, 0);
    EXPECT_EQ(SelectedView(), 0);
    EXPECT_FALSE(DecreaseEnabled());
    EXPECT_FALSE(IncreaseEnabled());
    EXPECT_FALSE(TormentShown());
    // Press returns false when the button cannot take the press, so this checks the refusal as
    // well as the disabled look.
    EXPECT_FALSE(game.Press("IncreaseDifficultyButton"));
    EXPECT_FALSE(game.Press("DoubleIncreaseDifficultyButton2"));
    // Every class is open from the first run.
    ASSERT_TRUE(game.Press("PaladinClassButton"));
    EXPECT_EQ(SelectedView(), 2);
    ASSERT_TRUE(game.Press("WarlockClassButton"));
    EXPECT_EQ(SelectedView(), 1);
    // Two different classes have been pressed and no run has started: moving between classes only
    // changes the selection.
    EXPECT_EQ(Master().currentState, State::MAINMENU);
}

TEST_F(RunSetup, TheModeChoiceOpensOnceTheWarriorOrWarlockHasUnlockedATorment) {
    struct Case {
        std::array<int, 3> highest;  // warrior, warlock, paladin
        bool modeChoice;
    };
    // The paladin's unlock alone does not count, even at 4, while 1 for the warrior or 2 for the
    // warlock is enough.
    for (const Case c :
         {Case{{0, 0, 0}, false}, Case{{0, 0, 4}, false}, Case{{1, 0, 0}, true}, Case{{0, 2, 0}, true}}) {
        TestGame game;
        ReachMenu(game);
        PlayerData& player = Saves().playerData;
        player.highestDifficultyUnlock = c.highest[0];
        player.warlockHighestDifficultyUnlock = c.highest[1];
        player.paladinHighestDifficultyUnlock = c.highest[2];
        ASSERT_TRUE(game.Press("StartButton"));
        EXPECT_EQ(Shown(Selection().modeSelectionPanel), c.modeChoice)
            << c.highest[0] << c.highest[1] << c.highest[2];
        // The start button opens one of the two panels, never both and never neither.
        EXPECT_NE(Shown(Selection().classSelectionPanel), c.modeChoice);
        if (c.modeChoice) {
            // Closing the mode choice goes back to the bare menu and does not fall through to
            // class selection.
            ASSERT_TRUE(game.Press("ModeCloseButton"));
            EXPECT_FALSE(Shown(Selection().modeSelectionPanel));
            EXPECT_FALSE(Shown(Selection().classSelectionPanel));
        }
    }
}

TEST_F(RunSetup, TheDifficultyButtonsStayWithinTheClassesUnlocksAndTheRepressStartsAtTheChoice) {
    TestGame game;
    ReachMenu(game);
    // Only the warlock gets an unlock. That opens the mode choice while leaving the warrior, who
    // is selected first, with no difficulty to move to.
    Saves().playerData.warlockHighestDifficultyUnlock = 3;
    ASSERT_TRUE(game.Press("StartButton"));
    ASSERT_TRUE(game.Press("ClassicModeButton"));
    EXPECT_EQ(SelectedView(), 0);
    EXPECT_FALSE(DecreaseEnabled());  // the warrior has nothing above normal

    ASSERT_TRUE(game.Press("WarlockClassButton"));
    // Selecting a class jumps to its highest unlock, so the warlock starts at 3 with nowhere
    // further up to go.
    EXPECT_EQ(Indicator(), "3");
    EXPECT_EQ(Saves().settingsSaveData.difficultyLevel, 3);
    EXPECT_TRUE(TormentShown());
    EXPECT_TRUE(DecreaseEnabled());
    EXPECT_FALSE(IncreaseEnabled());

    // Two single steps lead from 3 to 1. The double decrease then lands on 0, and the double
    // increase goes from 0 straight back to 3.
    ASSERT_TRUE(game.Press("DecreaseDifficultyButton"));
    ASSERT_TRUE(game.Press("DecreaseDifficultyButton"));
    EXPECT_EQ(Indicator(), "1");
    EXPECT_TRUE(IncreaseEnabled());
    ASSERT_TRUE(game.Press("DoubleDecreaseDifficultyButton1"));
    // At 0 the torment display gives way to the normal one, so the level is read from the settings
    // instead of the indicator.
    EXPECT_EQ(Saves().settingsSaveData.difficultyLevel, 0);
    EXPECT_FALSE(DecreaseEnabled());
    EXPECT_FALSE(TormentShown());
    ASSERT_TRUE(game.Press("DoubleIncreaseDifficultyButton2"));
    EXPECT_EQ(Indicator(), "3");
    EXPECT_TRUE(TormentShown());
    EXPECT_FALSE(IncreaseEnabled());
    // Choosing another class resets to that class's highest; coming back resets to the warlock's.
    ASSERT_TRUE(game.Press("WarriorClassButton"));
    EXPECT_EQ(Saves().settingsSaveData.difficultyLevel, 0);
    ASSERT_TRUE(game.Press("WarlockClassButton"));
    EXPECT_EQ(Saves().settingsSaveData.difficultyLevel, 3);

    // Pressing the chosen class again starts at the difficulty chosen, not at its highest.
    ASSERT_TRUE(game.Press("DecreaseDifficultyButton"));
    // The step down left 2 chosen. Had this second press selected the class afresh, the run would
    // start at 3.
    ASSERT_TRUE(game.Press("WarlockClassButton"));
    ReachMap(game);
    const GameData& run = Saves().gameData;
    EXPECT_EQ(run.difficultyLevel, 2);
    EXPECT_EQ(run.playerClass, 1);
    EXPECT_EQ(run.gameMode, 0);
    EXPECT_TRUE(run.difficultyLocked);
    EXPECT_EQ(engine::ParseJson(engine::Prefs::GetString("settingsData"))->at("difficultyLevel"), 2);
}

TEST_F(RunSetup, TheDailyRunTakesTheSlotsDifficultyWithoutButtonsAndKeepsTheClassicChoice) {
    TestGame game;
    ReachMenu(game);
    PlayerData& player = Saves().playerData;
    // The warrior's unlock makes the mode choice appear. At 1 it also lies below the daily slot's
    // 2, so the test shows that the daily difficulty is not held to the unlocks.
    player.highestDifficultyUnlock = 1;
    (*player.dailyChallengeDifficulties)[static_cast<size_t>(Master().currentDailyChallengeDay)] = 2;
    Saves().settingsSaveData.difficultyLevel = 1;
    ASSERT_TRUE(game.Press("StartButton"));
    ASSERT_TRUE(game.Press("DailyModeButton"));
    EXPECT_EQ(Selection().currentModeId, 1);
    EXPECT_EQ(Indicator(), "2");
    EXPECT_TRUE(TormentShown());
    // The buttons cannot be found at all in daily mode, which is more than being disabled.
    EXPECT_EQ(engine::UiSystem::FindByName("DecreaseDifficultyButton"), nullptr);
    EXPECT_EQ(engine::UiSystem::FindByName("DoubleIncreaseDifficultyButton1"), nullptr);
    ASSERT_TRUE(game.Press("BeginRunButton"));
    ReachMap(game);
    const GameData& run = Saves().gameData;
    EXPECT_EQ(run.difficultyLevel, 2);
    EXPECT_EQ(run.gameMode, 1);
    EXPECT_EQ(run.activeDailyChallengeIds, Master().activeDailyChallengeIds);
    // The daily run used 2, but the classic choice of 1 set before it must still be there for the
    // next classic run.
    EXPECT_EQ(Saves().settingsSaveData.difficultyLevel, 1);
}

// From an empty store: the menu, the set-up, the map, with a stored run of the chosen class.
TEST_F(RunSetup, FromAnEmptyStoreTheMenuAndSetUpLeadToTheMapWithAFreshRunOfTheChosenClass) {
    TestGame game;
    EXPECT_EQ(engine::Prefs::GetString("gameData"), "");
    ReachMenu(game);
    EXPECT_EQ(Saves().tutorialState, 1);
    ASSERT_TRUE(game.Press("StartButton"));
    ASSERT_TRUE(game.Press("PaladinClassButton"));
    // The first press selects the paladin and the second starts the run. At this point the player
    // has no unlocks, so the mode choice never appeared.
    ASSERT_TRUE(game.Press("PaladinClassButton"));
    ReachMap(game);
    EXPECT_TRUE(SceneLoaded("PlayerScene"));
    EXPECT_FALSE(SceneLoaded("MainMenuScene"));
    EXPECT_EQ(MainMenuManager::instance, nullptr);

    // The run is read back from the stored text, so this covers what a later start would load and
    // not just the live object.
    const auto stored = engine::ParseJson(engine::Prefs::GetString("gameData"));
    ASSERT_TRUE(stored);
    const GameData run = GameData::FromJson(*stored);
    EXPECT_EQ(run.playerClass, 2);
    EXPECT_TRUE(run.difficultyLocked);
    EXPECT_EQ(run.difficultyLevel, 0);
    EXPECT_EQ(run.gameMode, 0);
    EXPECT_EQ(run.currentAct, 0);
    EXPECT_EQ(run.maxHp, 74);
    EXPECT_EQ(run.currentHp, 74);
    ASSERT_TRUE(run.baseLibraryCardList);
    EXPECT_EQ(run.baseLibraryCardList->size(), 10u);
    EXPECT_EQ(std::count(run.baseLibraryCardList->begin(), run.baseLibraryCardList->end(), "Zeal"), 5);
    ASSERT_TRUE(run.relicDataList);
    ASSERT_EQ(run.relicDataList->size(), 2u);
    EXPECT_EQ((*run.relicDataList)[0].relicType, Stored(RelicType::HOLYSYMBOL));
    EXPECT_EQ((*run.relicDataList)[1].relicType, Stored(RelicType::BOOKOFPRAYERS));
    // The map record must exist but hold no nodes yet; an absent list would fail the line above
    // the emptiness check.
    ASSERT_TRUE(run.mapStateData && run.mapStateData->nodeIds);
    EXPECT_TRUE(run.mapStateData->nodeIds->empty());
    // The fallback is 1, so 0 here means that starting the run stored the value.
    EXPECT_EQ(engine::Prefs::GetInt("tutorialState", 1), 0);
}

// A run that ended leaves no run to continue: back on the menu, start opens the set-up again.
TEST_F(RunSetup, AfterTheGameOverScreenTheMenuOpensTheSetUpForANewRun) {
    TestGame game;
    ReachMenu(game);
    ASSERT_TRUE(game.Press("StartButton"));
    ASSERT_TRUE(game.Press("WarlockClassButton"));
    ASSERT_TRUE(game.Press("BeginRunButton"));
    ReachMap(game);
    Master().StartGameOver();
    ASSERT_TRUE(game.RunUntil([] { return Settled(State::GAMEOVER) && SceneLoaded("GameOverScene"); }));
    // The condition itself does the pressing: it is tried again until the exit button accepts, and
    // that first success ends the wait. The limit is 60 * 30 = 1800.
    ASSERT_TRUE(game.RunUntil([&game] { return game.Press("ExitButton"); }, 60 * 30));
    ReachMenu(game);
    // The start button continues a run only while this flag is set, so clearing it is what sends
    // the next press to the set-up.
    EXPECT_FALSE(Saves().gameData.difficultyLocked);
    ASSERT_TRUE(game.Press("StartButton"));
    game.RunFrames(10);
    EXPECT_EQ(Master().currentState, State::MAINMENU);
    EXPECT_TRUE(Shown(Selection().classSelectionPanel));
}

}  // namespace
