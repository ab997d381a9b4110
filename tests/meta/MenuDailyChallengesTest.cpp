// The day's slot of the 21-day daily-challenge cycle and its two rules, fixed at start-up and
// shown on the main menu.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>

#include "MenuFixture.hpp"
#include "core/DailyChallenges.hpp"
#include "core/LanguageManager.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"

namespace {
using namespace mb;
using namespace std::chrono;
using mb::test::TestGame;

// Checks how a UTC time becomes a slot from 0 to 20, how a slot becomes two rule ids, and how
// start-up carries both to the menu. The first two steps are tested as plain functions with times
// built here from a date and an hour. The last test boots a game under an overridden clock and
// follows one slot through the manager, the stored player record and the menu texts.
system_clock::time_point At(year_month_day day, hours h = hours{0}) {
    return sys_days{day} + h;
}

// Days before the base wrap to the end of the cycle: day -1 gives slot 20, and the epoch, day
// -18262, gives 8. Part days are cut toward zero, so half a day before the base still counts as
// day 0.
TEST(DailySlot, TheCycleStartsIn2020AndStaysInRangeForEarlierClocks) {
    struct Case {
        const char* what;
        system_clock::time_point utc;
        int slot;
    };
    for (const Case& c : {
             Case{"the base day", At(2020y / January / 1), 0},
             Case{"three weeks on", At(2020y / January / 22), 0},
             Case{"the last slot", At(2020y / January / 21, hours{23}), 20},
             Case{"just after midnight", At(2020y / January / 22, hours{0}) + seconds{1}, 0},
             Case{"the day before the base", At(2019y / December / 31), 20},
             Case{"half a day before the base", At(2019y / December / 31, hours{12}), 0},
             Case{"three weeks before the base", At(2019y / December / 11), 0},
             Case{"the epoch", At(1970y / January / 1), 8},
             Case{"a late date", At(2026y / December / 29), 13},
         }) {
        const int slot = DailyChallenges::SlotOfDay(DailyChallenges::DaysSinceBase(c.utc));
        EXPECT_EQ(slot, c.slot) << c.what;
    }
}

// Seven rules form 7 * 6 / 2 = 21 pairs, one for each slot. Keeping the smaller id first lets the
// set recognise a repeated pair.
TEST(DailySlot, EveryPairOfRulesBelongsToExactlyOneSlot) {
    std::set<std::pair<int, int>> pairs;
    for (int slot = 0; slot < DailyChallenges::SLOTS; ++slot) {
        const auto [first, second] = DailyChallenges::IdsOfSlot(slot);
        EXPECT_LT(first, second) << slot;
        EXPECT_GE(first, 1) << slot;
        EXPECT_LE(second, 7) << slot;
        EXPECT_TRUE(pairs.emplace(first, second).second) << "slot " << slot << " repeats a pair";
    }
    EXPECT_EQ(pairs.size(), 21u);
    EXPECT_EQ(DailyChallenges::IdsOfSlot(20), (std::array<int, 2>{4, 6}));
}

// The game is local to the test body, so it is destroyed before TearDown clears the language and
// clock overrides.
class DailyStartUp : public mb::test::MenuTest {};

// A device clock before 2020 still gives a slot whose ids and difficulty exist; the menu shows
// the slot's two rules and the player record keeps the slot.
TEST_F(DailyStartUp, AClockBefore2020StartsOnAValidSlotAndTheMenuShowsItsRules) {
    TestGame game;
    // Must precede ReachMenu, whose frames carry the start-up that fixes the slot.
    engine::Device::SetUtcNowOverride(At(2019y / December / 31));
    ReachMenu(game);
    EXPECT_EQ(Master().currentDailyChallengeDay, 20);
    // The pair of slot 20; the two menu texts below must name these rules in the same order.
    EXPECT_EQ(Master().activeDailyChallengeIds, (std::vector<int>{4, 6}));
    EXPECT_EQ(Saves().playerData.GetDailyChallengeDifficulty(), 0);
    const auto stored = engine::ParseJson(engine::Prefs::GetString("playerData"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("currentDailyChallengeDay"), 20);

    const LanguageManager& language = *LanguageManager::instance;
    const MainMenuManager& menu = *MainMenuManager::instance;
    EXPECT_EQ(menu.dailyChallenge1Text->text, language.StaticString("rushChallenge"));
    EXPECT_EQ(menu.dailyChallenge2Text->text, language.StaticString("chaosChallenge"));
}

}  // namespace
