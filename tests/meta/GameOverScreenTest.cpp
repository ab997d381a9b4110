// The game-over screen reached the way a run ends, from the map: what it grants and saves when it
// starts, how it replays the gain, the advertisement offer and the exit back to the menu.
#include "GameOverFixture.hpp"

#include "engine/Input.hpp"
#include "engine/Json.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "meta/UnlockedCardView.hpp"

namespace {
using namespace mb;
using mb::test::RunRecord;
using mb::test::WonRun;

// Ends a real run on the map and checks what the game-over screen does with it, from the grant to
// the return to the menu. Each test scripts the advertisement before EndRun, because the offer
// depends on whether one is ready, then steps frames and reads the live screen, the player record
// in memory and the one in the preferences. The grant is finished when EndRun returns; the bar
// only replays it afterwards through the screen's temp values. Screen() dereferences the manager's
// instance, so the helpers work only between EndRun and the unloading of the scene.
class GameOverScreenFlow : public mb::test::GameOverFixture {
protected:
    static const std::string& XpLabel() { return Screen().xpText->text; }

    // The category labels in the order the replay shows them, while it runs to the offer.
    std::vector<std::string> LabelsUpToTheOffer() {
        std::vector<std::string> labels;
        // The label is sampled each time the condition is evaluated, and only a change is
        // recorded, so a caption that stays up for many frames counts once. Two equal captions in
        // a row would merge into one.
        EXPECT_TRUE(game->RunUntil([&] {
            if (!XpLabel().empty() && (labels.empty() || labels.back() != XpLabel()))
                labels.push_back(XpLabel());
            const engine::Animator& a = *Screen().animator;
            return a.IsInState("WatchAdShown") || a.IsInState("End");
        }));
        return labels;
    }

    // The titles of the unlocked cards shown, in order.
    static std::vector<std::string> ShownCards() {
        std::vector<std::string> titles;
        // The template's parent is the row that holds the cards, so the template is itself among
        // the children; the active check keeps inactive children out of the list.
        engine::GameObject* row = Screen().templateCard->parent();
        for (const auto& child : row->children())
            if (child->activeSelf())
                if (const auto* view = child->GetComponent<UnlockedCardView>())
                    titles.push_back(view->card->name);
        return titles;
    }

    // Answers no offer on the way, so a test with a ready advertisement has to press one of its
    // buttons first.
    bool RunToTheEnd() {
        return game->RunUntil([] { return Screen().animator->IsInState("End"); });
    }

    // Reads what was really saved, not the record in memory. The parse result is dereferenced
    // unchecked, so a valid record must already be stored.
    static PlayerData StoredPlayer() {
        return PlayerData::FromJson(*engine::ParseJson(engine::Prefs::GetString("playerData")));
    }
};

TEST_F(GameOverScreenFlow, StartingGrantsTheRunsDoubledTotalAtOnceAndSavesIt) {
    ScriptAds(true);
    EndRun(WonRun(PlayerClass::WARLOCK));
    const PlayerData& player = Saves().playerData;
    // 1430 from level 1: levels 1 to 4 take 1025, 405 remain in level 5.
    EXPECT_EQ(player.warlockLevel, 5);
    EXPECT_EQ(player.warlockCurrentXp, 405);
    // One point for each level gained: 1 to 5 gives 4.
    EXPECT_EQ(player.availableUpgradePoints, 4);
    // The level without a class prefix is the warrior's, which a warlock run must leave at 1.
    EXPECT_EQ(player.level, 1) << "only the run's class gains";
    EXPECT_EQ(StoredPlayer(), player);
    EXPECT_EQ(Screen().adWatchXP, 1430);
    EXPECT_EQ(Screen().watchAdText->text, "Watch an advertisement to earn another 1430 experience?");
    // The bar starts from the values before the grant.
    EXPECT_EQ(Screen().tempLevel, 1);
    EXPECT_EQ(Screen().levelText->text, "1");
    EXPECT_EQ(Screen().requiredXpText->text, "50");
    EXPECT_EQ(Screen().scoreText->text, std::to_string(Master().score));
    EXPECT_EQ(Screen().scoreTitleText->text, "New Best Score!");
    EXPECT_FALSE(Screen().unlockHolder->activeSelf());
}

// The six amounts add up to the granted total: 351 + 195 + 104 + 3 * 260 = 1430.
TEST_F(GameOverScreenFlow, TheBarReplaysEachCategoryCountedTwiceWithASoundPerLevel) {
    ScriptAds(true);
    EndRun(WonRun(PlayerClass::WARRIOR));
    EXPECT_EQ(LabelsUpToTheOffer(),
              (std::vector<std::string>{"Fights won (351)", "Events met (195)", "Elites slain (104)",
                                        "Act 1 cleared (260)", "Act 2 cleared (260)",
                                        "The depths conquered (260)"}));
    EXPECT_TRUE(Screen().animator->IsInState("WatchAdShown"));
    EXPECT_TRUE(Screen().watchAdPanel->activeSelf());
    EXPECT_EQ(Screen().tempLevel, 5);
    EXPECT_NEAR(Screen().tempCurrentXp, 405, 0.01);
    EXPECT_EQ(Screen().currentXpText->text, "405");
    EXPECT_EQ(Screen().levelText->text, "5");
    EXPECT_EQ(Screen().requiredXpText->text, "675");
    // One sound for each step from level 1 to 5, and below it one effect for each of the six
    // categories.
    EXPECT_EQ(sound->Count(GameOverManager::kRewardSound), 4);
    EXPECT_EQ(std::count(sound->effects.begin(), sound->effects.end(), std::string(Sound::PROC)), 6);
}

TEST_F(GameOverScreenFlow, DecliningTheOfferShowsTheUnlockedCardsThenTheRewardSound) {
    ScriptAds(true);
    EndRun(WonRun(PlayerClass::PALADIN));
    ASSERT_TRUE(RunToTheOffer());
    ASSERT_TRUE(game->Press("DeclineAdButton"));
    ASSERT_TRUE(RunToTheEnd());
    // The cards are read one frame after the end state is reached.
    game->RunFrames(1);
    EXPECT_EQ(ShownCards(),
              (std::vector<std::string>{"Divine Purpose", "Final Spark", "Martyr's Light", "Inner Mirror"}));
    EXPECT_TRUE(Screen().rewardsTitle->activeSelf());
    EXPECT_FALSE(Screen().watchAdPanel->activeSelf());
    EXPECT_EQ(Saves().playerData.paladinLevel, 5) << "declining grants nothing more";
    // Counted after the replay, so its level-up sounds are left out and only the delayed sound of
    // the end can add one.
    const int soundsBefore = sound->Count(GameOverManager::kRewardSound);
    game->RunSeconds(1.05f);
    EXPECT_EQ(sound->Count(GameOverManager::kRewardSound), soundsBefore + 1);
}

TEST_F(GameOverScreenFlow, WithoutAReadyAdvertisementTheCardsFollowAtOnce) {
    ScriptAds(false);
    EndRun(WonRun(PlayerClass::WARRIOR));
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_FALSE(Screen().animator->GetBool("AdAvailable"));
    EXPECT_FALSE(Screen().showingAd);
    game->RunFrames(1);
    EXPECT_EQ(ShownCards().size(), 4u);
}

TEST_F(GameOverScreenFlow, TheAdvertisementGrantsTheTotalAgainAndAnimatesItOnlyWhenItsRewardComesFirst) {
    struct Case {
        const char* name;
        engine::ScriptedShow outcome;
        // The reward arrives only after the screen has handled the close.
        bool lateReward;
        // The player record receives the 1430 a second time.
        bool granted;
        // The bar replays the bonus too, so its caption, the temp level and the two extra cards
        // appear.
        bool animated;
    };
    const Case cases[] = {
        {"watched", engine::ScriptedShow::REWARD_THEN_HIDE, false, true, true},
        {"rewarded after its close", engine::ScriptedShow::HIDE_ONLY, true, true, false},
        {"closed early", engine::ScriptedShow::HIDE_ONLY, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new game, so the fixture is cycled by hand. Tearing down first closes
        // the game from the framework's own set-up, or from the previous case, and the last one is
        // left to the framework.
        TearDown();
        SetUp();
        ScriptAds(true).SetShowOutcome(c.outcome);
        EndRun(WonRun(PlayerClass::WARLOCK));
        ASSERT_TRUE(RunToTheOffer());
        const int levelSounds = sound->Count(GameOverManager::kRewardSound);
        ASSERT_TRUE(game->Press("WatchAdButton"));
        bool bonusShown = false;
        ASSERT_TRUE(game->RunUntil([&] {
            // Latched, because the caption may have changed again by the time the end state is
            // reached.
            bonusShown = bonusShown || XpLabel() == "Advertisement bonus (1430)";
            return Screen().animator->IsInState("End");
        }));
        // The screen is already at its end here, so the reward can still reach the record but no
        // longer the bar: level 7 is stored while the temp level stays 5.
        if (c.lateReward) AdManager::instance->OnReward();
        // 405 + 1430 passes level 5 (675) and level 6 (975): level 7 with 185.
        const PlayerData& player = Saves().playerData;
        EXPECT_EQ(player.warlockLevel, c.granted ? 7 : 5);
        EXPECT_EQ(player.warlockCurrentXp, c.granted ? 185 : 405);
        EXPECT_EQ(player.availableUpgradePoints, c.granted ? 6 : 4);
        EXPECT_EQ(StoredPlayer(), player);
        EXPECT_EQ(bonusShown, c.animated);
        EXPECT_EQ(Screen().tempLevel, c.animated ? 7 : 5);
        EXPECT_EQ(sound->Count(GameOverManager::kRewardSound), levelSounds)
            << "no level-up sound for the bonus";
        game->RunFrames(1);
        EXPECT_EQ(ShownCards().size(), c.animated ? 6u : 4u);
    }
}

TEST_F(GameOverScreenFlow, TheExitPressedWhereItIsReloadsTheStoredRecordsAndReturnsToTheMenu) {
    ScriptAds(true);
    EndRun(WonRun(PlayerClass::WARRIOR));
    game->RunSeconds(2);  // mid-replay: leaving keeps what was granted
    const PlayerData stored = StoredPlayer();
    ASSERT_EQ(stored.level, 5);
    // Exists only in memory, so it shows whether the exit reloads the stored record or keeps the
    // current one.
    Saves().playerData.highScore = 1;  // a change never saved
    const int seedIndex = stored.visualSeedIndex;

    // Tapped at its place on the screen, not pressed by name, so the button must also be reachable
    // by the pointer.
    const engine::Vec2 at = engine::UiSystem::ScreenCenterOf(Screen().exitButton->gameObject());
    game->Tap(at.x, at.y);
    EXPECT_EQ(Saves().playerData, [&] {
        PlayerData fresh = stored;
        fresh.visualSeedIndex = seedIndex + 1;  // the fresh run record took a visual seed
        return fresh;
    }());
    EXPECT_FALSE(Saves().gameData.difficultyLocked) << "a fresh run record";
    EXPECT_EQ(Saves().gameData.currentAct, 0);
    EXPECT_NE(engine::Prefs::GetString("gameData"), "");
    EXPECT_EQ(Master().currentState, State::MAINMENU);
    // Another fresh run record would take another seed and move the index to seedIndex + 2.
    Screen().OnExitButtonPressed();  // a second press leaves the fresh record alone
    EXPECT_EQ(Saves().playerData.visualSeedIndex, seedIndex + 1);

    ASSERT_TRUE(game->RunUntil([] {
        return engine::SceneManager::GetSceneByName("MainMenuScene") && !Master().isLoading &&
               Master().lockCount == 0;
    }));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("GameOverScene"), nullptr);
    EXPECT_EQ(GameOverManager::instance, nullptr);
}

TEST_F(GameOverScreenFlow, ANewDifficultyIsAnnouncedForTheClassOrForTheDailyChallenge) {
    struct Case {
        int gameMode;
        std::string line;
    };
    const Case cases[] = {{0, "Warlock reaches difficulty 4!"}, {1, "Daily Challenge reaches difficulty 2!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TearDown();
        SetUp();
        ScriptAds(false);
        // Runs after the game over is requested but before the screen exists, so the values are in
        // place when the screen starts and composes its line.
        EndRun(WonRun(PlayerClass::WARLOCK), [&] {
            Master().unlockedNewDifficulty = true;
            Master().gameMode = c.gameMode;
            PlayerData& player = Saves().playerData;
            // Both difficulties are set in both cases, 4 for the class and 2 for the day's
            // challenge, so the line reveals which one the game mode selected.
            player.warlockHighestDifficultyUnlock = 4;
            (*player.dailyChallengeDifficulties)[static_cast<size_t>(player.currentDailyChallengeDay)] = 2;
        });
        EXPECT_TRUE(Screen().unlockHolder->activeSelf());
        EXPECT_EQ(Screen().tormentUnlockText->text, c.line);
    }
}

TEST_F(GameOverScreenFlow, ARunThatEarnedNothingAnimatesNothingAndStillSaves) {
    ScriptAds(false);
    RunRecord firstFight;
    firstFight.playerClass = PlayerClass::WARRIOR;
    // The stored record is removed before the screen starts, so the one found afterwards must have
    // been written by the screen, even with nothing earned.
    EndRun(firstFight, [] { engine::Prefs::DeleteKey("playerData"); });
    EXPECT_EQ(Screen().adWatchXP, 0);
    EXPECT_EQ(StoredPlayer(), Saves().playerData);
    ASSERT_TRUE(RunToTheEnd());
    EXPECT_EQ(XpLabel(), "");
    EXPECT_EQ(std::count(sound->effects.begin(), sound->effects.end(), std::string(Sound::PROC)), 0);
    game->RunSeconds(1.05f);
    EXPECT_EQ(sound->Count(GameOverManager::kRewardSound), 1) << "only the end's reward sound";
    EXPECT_EQ(Screen().tempLevel, 1);
    EXPECT_FALSE(Screen().rewardsTitle->activeSelf());
}

}  // namespace
