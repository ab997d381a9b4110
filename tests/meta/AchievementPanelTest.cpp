// The main menu's achievements panel: its rows and reward cards, the claim, and the claimed state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "TempDir.hpp"
#include "cards/Deck.hpp"
#include "core/Sound.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Image.hpp"
#include "meta/AchievementButton.hpp"
#include "meta/AchievementData.hpp"
#include "meta/AchievementManager.hpp"
#include "meta/ClassLevels.hpp"
#include "meta/UnlockedCardView.hpp"

namespace {
using namespace mb;
using mb::test::TestGame;

// Opens the main menu in a test game and checks the achievement rows against the menu's lists, the
// card records in Deck and the stored preferences. A test reaches the menu, sets progress or
// unlocks a card where it needs to, and only then opens the panel to read its rows. The claim test
// starts a second game on the same store file to show that the claim lasts. Card records are
// static, so the flag that marks them as built is cleared before a new game has to read them
// afresh. The recorder declared here notes the option sounds played, in order.
class Options final : public Sound {
public:
    std::vector<int> options;
    void PlayOption(int option) override { options.push_back(option); }
};

class AchievementPanel : public mb::test::MenuTest {
protected:
    // The card records are static and built once: each game reads them from its own store.
    void SetUp() override {
        MenuTest::SetUp();
        Deck::isInitialized = false;
    }
    static AchievementButton& Row(const std::string& key) {
        // Rows are found by object name, the key followed by "Row", such as "DamageEventRow".
        engine::GameObject* row = engine::UiSystem::FindByName(key + "Row");
        EXPECT_NE(row, nullptr) << key;
        return *row->GetComponent<AchievementButton>();
    }
    // Changes the table in memory only; a test that needs the progress stored must save it itself.
    static void Complete(const std::string& key) {
        Achievement& achievement = AchievementManager::Get(key);
        achievement.currentProgress = achievement.targetProgress;
    }
    static bool Unlocked(const std::string& card) { return Deck::cardDataDictionary.at(card)->isUnlocked; }
    // Parses the stored text instead of looking at Deck, so it shows what was really written. A
    // card without a record gives nullopt, which differs from a record that says locked.
    static std::optional<bool> StoredUnlocked(const std::string& card) {
        const auto stored = engine::ParseJson(engine::Prefs::GetString("ownedCardsData"));
        for (const auto& record : stored->at("cardDataList"))
            if (record.at("cardName") == card) return record.at("isUnlocked").get<bool>();
        return std::nullopt;
    }
    static void OpenPanel(TestGame& game) {
        ASSERT_TRUE(game.Press("AchievementsButton"));
        // Gives the panel 30 frames to open before its rows are read.
        game.RunFrames(30);
    }
};

// The badge counts by the menu's lists: they must name the rows' pairs, every key a definition
// and every reward a class card that only its achievement unlocks.
TEST_F(AchievementPanel, EveryDefinitionHasOneRowWhoseRewardStartsLockedAndNoLevelUnlocks) {
    TestGame game;
    ReachMenu(game);
    OpenPanel(game);
    const MainMenuManager& menu = *MainMenuManager::instance;
    const auto definitions = AchievementData::LoadAll();
    // Equal sizes, together with the search for every definition below, leave no room in the lists
    // for a name without a definition.
    ASSERT_EQ(menu.achievementNames.size(), definitions.size());
    ASSERT_EQ(menu.rewardCardNames.size(), definitions.size());
    for (const auto& definition : definitions) {
        const auto at =
            std::find(menu.achievementNames.begin(), menu.achievementNames.end(), definition->name);
        ASSERT_NE(at, menu.achievementNames.end()) << definition->name;
        // The two lists run in parallel: the position of a name is also the position of its reward
        // card.
        const std::string& card =
            menu.rewardCardNames[static_cast<size_t>(at - menu.achievementNames.begin())];
        EXPECT_EQ(Row(definition->name).rewardCardName, card);
        const auto& catalogue = Deck::cardsDictionary;
        ASSERT_TRUE(catalogue.count(card)) << card;
        const Card& reward = *catalogue.at(card);
        EXPECT_FALSE(reward.isUnlocked) << card;
        EXPECT_FALSE(reward.isStartingCard) << card;
        EXPECT_FALSE(Unlocked(card)) << card;
        // Looks up 3 classes at 15 levels, 45 rewards for each card; a card also given by a level
        // could be unlocked without its achievement.
        for (int playerClass = 0; playerClass < 3; ++playerClass)
            for (int level = 2; level <= 16; ++level)
                EXPECT_NE(ClassLevels::Get().LevelUpReward(playerClass, level).value_or(""), card) << card;
    }
    // The set drops duplicates, so equal sizes mean that no two achievements share a card. With a
    // shared card, claiming one would make the other row look claimed too.
    EXPECT_EQ(std::set<std::string>(menu.rewardCardNames.begin(), menu.rewardCardNames.end()).size(),
              definitions.size());
}

TEST_F(AchievementPanel, ARowShowsTheTitleTheBarAndTheCount) {
    TestGame game;
    ReachMenu(game);
    // Set before the panel opens, so that the row is shown with this progress.
    AchievementManager::Get("EnemyKillEvent").currentProgress = 50;
    OpenPanel(game);
    const AchievementButton& row = Row("EnemyKillEvent");
    EXPECT_EQ(row.achievementText->text, "Defeat 250 foes");
    EXPECT_EQ(row.progressText->text, "50 / 250");
    // 50 of 250 fills a fifth of the bar, and being incomplete the row offers no claim.
    EXPECT_FLOAT_EQ(row.image->fillAmount, 0.2f);
    EXPECT_FALSE(row.button->interactable);
    EXPECT_FALSE(row.acquiredImage->activeSelf());
}

TEST_F(AchievementPanel, ClaimingUnlocksTheRewardForGoodAndShowsIt) {
    // Declared outside the inner block so that the store file outlives the first game and the
    // second can open it.
    const mb::test::TempDir dir;
    TestGame::Options options;
    options.prefsPath = dir.File("prefs.db");
    {
        TestGame game(options);
        auto sound = std::make_shared<Options>();
        Sound::Install(sound);
        ReachMenu(game);
        Complete("DamageEvent");
        // Stores the completed progress, so the hidden badge in the second game is down to the
        // claim and not to lost progress.
        Saves().SaveAchievementData();
        MainMenuManager& menu = *MainMenuManager::instance;
        // Progress changed after the menu was up, so the count is asked for again; one complete,
        // unclaimed row gives "1".
        menu.CheckAchievements();
        EXPECT_EQ(menu.achievementNotificationText->text, "1");
        OpenPanel(game);
        AchievementButton& row = Row("DamageEvent");
        ASSERT_TRUE(row.button->interactable);
        // Locked up to here, so the unlocked state checked below comes from the press.
        EXPECT_FALSE(Unlocked(row.rewardCardName));

        ASSERT_TRUE(game.Press("DamageEventClaim"));
        EXPECT_TRUE(row.isAcquired);
        EXPECT_TRUE(row.acquiredImage->activeSelf());
        EXPECT_FALSE(row.button->interactable);
        EXPECT_TRUE(Unlocked(row.rewardCardName));
        // The line above checks the record in memory, this one the stored text; a missing record
        // would fail as well.
        EXPECT_EQ(StoredUnlocked(row.rewardCardName), true);
        EXPECT_EQ(sound->options, std::vector<int>{6});
        EXPECT_EQ(menu.rewardCardName, row.rewardCardName);
        EXPECT_TRUE(menu.isAchievementRewardScreenVisible);
        game.RunFrames(30);
        // The view must show the title from the catalogue, not the name by which the card is
        // looked up.
        EXPECT_EQ(menu.cardPicker->nameText->text, Deck::cardsDictionary.at(row.rewardCardName)->title);
        EXPECT_TRUE(menu.cardPicker->gameObject().activeInHierarchy());

        // A second claim changes nothing; any tap closes the view.
        row.OnButtonPress();
        // The handler was called directly because the button no longer takes presses; a count
        // still at one shows that no second sound was played.
        EXPECT_EQ(sound->options.size(), 1u);
        game.Tap(20, 20);
        game.RunFrames(30);
        EXPECT_FALSE(menu.isAchievementRewardScreenVisible);
        EXPECT_FALSE(menu.achievementCardReward->gameObject().activeSelf());
    }
    // Without this the second game would keep the first one's records from static memory, and the
    // unlock would seem to last even if it had never been stored.
    Deck::isInitialized = false;
    TestGame game(options);
    ReachMenu(game);
    // The achievement is complete but its reward is claimed, so it no longer counts for the badge.
    EXPECT_FALSE(Shown(MainMenuManager::instance->achievementNotificationIcon));
    OpenPanel(game);
    EXPECT_TRUE(Row("DamageEvent").isAcquired);
    EXPECT_FALSE(Row("DamageEvent").button->interactable);
}

// A reward unlocked another way shows the row as claimed, complete or not.
TEST_F(AchievementPanel, ARowWhoseCardIsAlreadyUnlockedShowsClaimed) {
    for (const bool complete : {false, true}) {
        // The first pass unlocks the card in the static records; clearing the flag again keeps
        // that from reaching the second pass.
        Deck::isInitialized = false;
        TestGame game;
        ReachMenu(game);
        if (complete) Complete("SingleArmorEvent");
        MainMenuManager& menu = *MainMenuManager::instance;
        const auto at =
            std::find(menu.achievementNames.begin(), menu.achievementNames.end(), "SingleArmorEvent");
        // If the name were not found, the index would equal the list's size and at() would throw
        // instead of reading past the end.
        const std::string card =
            menu.rewardCardNames.at(static_cast<size_t>(at - menu.achievementNames.begin()));
        // Unlocks the card in memory without a claim, before the panel opens, so the card's state
        // alone must make the row show as claimed.
        Deck::cardDataDictionary.at(card)->isUnlocked = true;
        OpenPanel(game);
        const AchievementButton& row = Row("SingleArmorEvent");
        EXPECT_TRUE(row.isAcquired) << complete;
        EXPECT_TRUE(row.acquiredImage->activeSelf()) << complete;
        EXPECT_FALSE(row.button->interactable) << complete;
        // A press on the claim button must be refused even when the progress is complete.
        EXPECT_FALSE(game.Press("SingleArmorEventClaim")) << complete;
    }
}

}  // namespace
