// The achievement table: its two progress rules, the stored progress paired by position, and
// what survives a restart and a language change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "TempDir.hpp"
#include "core/Achievements.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "meta/Achievement.hpp"
#include "meta/AchievementData.hpp"
#include "meta/AchievementManager.hpp"

namespace {
using namespace mb;
using mb::test::TestGame;
using State = MasterManager::State;

// Plays the achievement table in a running menu and compares the progress held in memory with the
// JSON list saved under "achievementData". Entry reaches the live achievement by key, while Stored
// reads the saved list at the position IndexOf finds for that key, since the saved entries are
// looked up by position. Manager adds the component that takes the reports. The table is static
// and is ready once ReachMenu has run, so each test that uses a helper reaches the menu first.
// Progress then changes through reports, direct writes or a reload, and is checked on either side.
class AchievementTable : public mb::test::MenuTest {
protected:
    static Achievement& Entry(std::string_view key) { return AchievementManager::Get(key); }
    // Scans the table in its own order, because that order is what links a key to its stored
    // entry. An unknown key records a failure and yields 0, so the test goes on with the first
    // entry's position.
    static size_t IndexOf(std::string_view key) {
        const auto& table = AchievementManager::achievementDictionary;
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].first == key) return i;
        ADD_FAILURE() << "no achievement " << key;
        return 0;
    }
    // The stored progress of a key; -1 while nothing is stored.
    static int Stored(std::string_view key) {
        // Text that does not parse and a value that is not an array both count as nothing stored.
        const auto stored = engine::ParseJson(engine::Prefs::GetString("achievementData"));
        if (!stored || !stored->is_array()) return -1;
        return stored->at(IndexOf(key)).at("currentProgress").get<int>();
    }
    // A manager as the player scene has one, here on the menu.
    static AchievementManager& Manager(TestGame& game) {
        // One frame runs after the component is added, so the manager has been through a frame
        // before its first report. The reference belongs to an object of the running game and must
        // not outlive it.
        auto* manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        game.RunFrames(1);
        return *manager;
    }
};

TEST(AchievementTitle, EveryBracketShowsTheTarget) {
    struct Case {
        const char* title;
        const char* shown;
    };
    // The target 50 replaces each bracket, not just the first, and a title without a bracket comes
    // back unchanged.
    for (const Case c : {Case{"Deal [ damage", "Deal 50 damage"},
                         Case{"[ hits, [ times", "50 hits, 50 times"}, Case{"No number", "No number"}})
        EXPECT_EQ(Achievement(c.title, 50, 0).ShownTitle(), c.shown);
}

// Each step reports an amount and expects the progress and whether the record was stored then.
TEST_F(AchievementTable, CumulativeAndBestProgressStopAtTheTargetAndSaveOnCompletion) {
    struct Step {
        int amount;
        int progress;
        bool stored;
    };
    // best chooses between the two progress rules. target and start are written into the table
    // before the first step.
    struct Case {
        const char* key;
        bool best;
        int target;
        int start;
        std::vector<Step> steps;
    };
    // Reports add up for the first rule: 95 + 10 would be 105 and stops at 100. The second rule
    // keeps the best single amount: from 40, a 30 changes nothing, 45 replaces it and 60 is cut to
    // the target of 50.
    const std::vector<Case> cases = {
        {"DamageEvent", false, 100, 95, {{10, 100, true}, {5, 100, true}}},
        {"DamageEvent", false, 100, 0, {{40, 40, false}, {0, 40, false}, {60, 100, true}}},
        {"SingleDamageEvent",
         true,
         50,
         40,
         {{30, 40, false}, {45, 45, false}, {60, 50, true}, {80, 50, true}}},
        {"SingleDamageEvent", true, 50, 0, {{50, 50, true}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own game, because steps short of the target expect a store with no
        // achievement list in it yet.
        TestGame game;
        ReachMenu(game);
        AchievementManager& manager = Manager(game);
        // Setting the target here keeps the cases independent of the targets in the content.
        Entry(c.key).targetProgress = c.target;
        Entry(c.key).currentProgress = c.start;
        for (const Step& step : c.steps) {
            if (c.best) {
                manager.CheckAchievementProgress(c.key, step.amount);
            } else {
                manager.ReportAchievementProgress(c.key, step.amount);
            }
            SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start) + " +" +
                         std::to_string(step.amount));
            EXPECT_EQ(Entry(c.key).currentProgress, step.progress);
            EXPECT_EQ(Entry(c.key).IsComplete(), step.progress == c.target);
            // Before completion there must be no list at all, hence -1. Later steps still find the
            // target, because the list written on completion stays in the store.
            EXPECT_EQ(Stored(c.key), step.stored ? c.target : -1);
        }
    }
}

TEST_F(AchievementTable, AReportForAKeyWithoutADefinitionIsAContentError) {
    TestGame game;
    ReachMenu(game);
    EXPECT_THROW(Manager(game).ReportAchievementProgress("NoSuchEvent", 1), engine::ContentError);
}

// Stored entries pair with the definitions by position, whatever their titles; a definition
// beyond the stored list starts at 0 and extra stored entries are dropped at the next save.
TEST_F(AchievementTable, StoredProgressPairsWithTheDefinitionsByPosition) {
    const size_t count = 8;
    // 7 stored entries leave the last definition without one, and 10 leave two entries without a
    // definition.
    for (const size_t stored : {count - 1, count + 2}) {
        TestGame game;
        engine::Json list = engine::Json::array();
        // Progress i + 1 gives each position its own value and is never 0, so a shifted pairing or
        // a missing entry shows up at once.
        for (size_t i = 0; i < stored; ++i)
            list.push_back(
                {{"title", "old title " + std::to_string(i)}, {"currentProgress", static_cast<int>(i) + 1}});
        engine::Prefs::SetString("resetVersion", "beta8");  // a store without it is wiped at start-up
        // The list has to be in the store before ReachMenu, which brings up the table checked
        // below.
        engine::Prefs::SetString("achievementData", engine::WriteJson(list));
        ReachMenu(game);
        ASSERT_EQ(AchievementData::LoadAll().size(), count);
        const auto& table = AchievementManager::achievementDictionary;
        ASSERT_EQ(table.size(), count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(table[i].second.currentProgress, i < stored ? static_cast<int>(i) + 1 : 0) << i;
        // Key and title come from the definition: "old title 0" from the store is not taken over,
        // only its progress is.
        EXPECT_EQ(table[0].first, "ArmorEvent");
        EXPECT_EQ(table[0].second.title, "Gain [ armor");
        // The save writes the table as it is now, so a list of 7 grows to 8 and one of 10 shrinks
        // to 8.
        Saves().SaveAchievementData();
        EXPECT_EQ(engine::ParseJson(engine::Prefs::GetString("achievementData"))->size(), count);
    }
}

TEST_F(AchievementTable, ProgressSurvivesARestartAndALanguageChange) {
    const mb::test::TempDir dir;
    TestGame::Options options;
    // Both games share this file, which is how the second one sees what the first one saved.
    options.prefsPath = dir.File("prefs.db");
    {
        // The inner scope ends the first game before the second opens the same file.
        TestGame game(options);
        ReachMenu(game);
        Manager(game).ReportAchievementProgress("EnemyKillEvent", 7);
        // A report that stays short of its target does not store anything by itself, so the save
        // is asked for here.
        Saves().SaveAchievementData();
    }
    TestGame game(options);
    ReachMenu(game);
    EXPECT_EQ(Entry("EnemyKillEvent").currentProgress, 7);

    // Progress made since the last save is kept through the table's rebuild.
    Entry("DepleteEvent").currentProgress = 3;
    // The state is MAINMENU both before and after the language change, so only a different manager
    // instance shows that the menu has been rebuilt.
    const engine::Ref<MainMenuManager> before = MainMenuManager::instance;
    ASSERT_TRUE(game.Press("LanguageDropdown"));
    ASSERT_TRUE(game.Press("Item 5: Français"));
    ASSERT_TRUE(
        game.RunUntil([&] { return Settled(State::MAINMENU) && MainMenuManager::instance != before; }));
    // The title is now the translated one and still holds its bracket, which is filled in only
    // when shown.
    EXPECT_EQ(Entry("EnemyKillEvent").title, "Vaincre [ ennemis");
    EXPECT_EQ(Entry("EnemyKillEvent").currentProgress, 7);
    EXPECT_EQ(Entry("DepleteEvent").currentProgress, 3);
    // This 3 was written to memory only, so finding it in the store shows that the language change
    // saved the table.
    EXPECT_EQ(Stored("DepleteEvent"), 3);
}

}  // namespace
