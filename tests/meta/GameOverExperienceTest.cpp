// The experience a run earns, the level table and what a grant of experience does to the class's
// record: table tests over the real content, in single-precision float arithmetic.
#include "GameOverFixture.hpp"

#include <stdexcept>

#include "engine/Json.hpp"
#include "meta/ClassLevels.hpp"

namespace {
using namespace mb;
using mb::test::RunRecord;

// Checks the path from a finished run to the class's new level. ComputeExperience fills one amount
// per category from the run's counters, and TotalExperience makes one whole number of them.
// GainXpAndSave then spends such a number on levels, using GetRequiredXp for the cost and the
// class's reward table for the cards. The saves and the Deck's dictionaries are shared state, so
// the grant tests set the class, level and flags they depend on before calling the manager.
class GameOverExperience : public mb::test::GameOverFixture {};

// The six amounts may hold a half; only the total is a whole number.
struct ExperienceCase {
    const char* name;
    RunRecord run;
    float normal, event, elite, act1, act2, act3;
    int total;
};

TEST_F(GameOverExperience, EachCategoryGainsItsOwnDifficultyBonusAndTheTotalIsCutThenDoubled) {
    // Each difficulty level adds a tenth, cut to a whole number per category. At 3, 175.5 gains 52
    // of 52.65 and becomes 227.5, and each act's 130 becomes 169. The sum 227.5 + 126.5 + 67 + 3 *
    // 169 = 928 is doubled to 1856.
    const ExperienceCase cases[] = {
        {"won at difficulty 3",
         {PlayerClass::WARRIOR, {4, 3, 2}, {2, 2, 1}, {0, 1, 1}, 3, 3},
         227.5f,
         126.5f,
         67,
         169,
         169,
         169,
         1856},
        {"won at difficulty 0",
         {PlayerClass::WARRIOR, {4, 3, 2}, {2, 2, 1}, {0, 1, 1}, 3, 0},
         175.5f,
         97.5f,
         52,
         130,
         130,
         130,
         1430},
        {"died in the first fight", {}, 0, 0, 0, 0, 0, 0, 0},
        // 175.5 gains its whole 175 and the half survives to the total's cut: 350.5 -> 700.
        {"difficulty 10",
         {PlayerClass::WARRIOR, {4, 3, 2}, {0, 0, 0}, {0, 0, 0}, 0, 10},
         350.5f,
         0,
         0,
         0,
         0,
         0,
         700},
        {"ended in the third act",
         {PlayerClass::PALADIN, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, 2, 1},
         35.5f,
         20.5f,
         0,
         143,
         143,
         0,
         684},
    };
    // One manager serves all cases, so ComputeExperience has to replace the amounts of the case
    // before; the all-zero run would show any left over.
    GameOverManager& manager = NewManager();
    for (const ExperienceCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameData run;
        run.normalEncountersCount = c.run.normal;
        run.eventEncountersCount = c.run.events;
        run.eliteEncountersCount = c.run.elites;
        // currentAct decides how many acts pay: 2 pays the first two and 3 pays all three.
        run.currentAct = c.run.currentAct;
        run.difficultyLevel = c.run.difficulty;
        manager.ComputeExperience(run);
        EXPECT_FLOAT_EQ(manager.normalEncounterExp, c.normal);
        EXPECT_FLOAT_EQ(manager.eventEncounterExp, c.event);
        EXPECT_FLOAT_EQ(manager.eliteEncounterExp, c.elite);
        EXPECT_FLOAT_EQ(manager.act1BossExp, c.act1);
        EXPECT_FLOAT_EQ(manager.act2BossExp, c.act2);
        EXPECT_FLOAT_EQ(manager.act3BossExp, c.act3);
        EXPECT_EQ(manager.TotalExperience(), c.total);
    }
}

TEST_F(GameOverExperience, AStoredRunWithoutCountersEarnsOnlyItsActs) {
    GameOverManager& manager = NewManager();
    GameData run;
    // One act pays 130 without a bonus, and doubling makes it 260; the counters left unset add
    // nothing.
    run.currentAct = 1;
    manager.ComputeExperience(run);
    EXPECT_EQ(manager.TotalExperience(), 260);
}

TEST_F(GameOverExperience, LevelsNeedTheTabledExperienceAndThreeThousandFromTwelveOn) {
    // The last entry asks for level 0, which lies below the table and costs the same 3000 as the
    // levels above it.
    const std::pair<int, int> cases[] = {{1, 50},    {2, 225},   {3, 300},   {4, 450},   {5, 675},
                                         {6, 975},   {7, 1350},  {8, 1800},  {9, 2250},  {10, 2500},
                                         {11, 2750}, {12, 3000}, {16, 3000}, {40, 3000}, {0, 3000}};
    for (const auto& [level, xp] : cases)
        EXPECT_EQ(GameOverManager::GetRequiredXp(level), xp) << "level " << level;
}

TEST_F(GameOverExperience, EachClassUnlocksOneCardPerLevelFromTwoToSixteen) {
    struct Case {
        PlayerClass playerClass;
        int level;
        std::optional<std::string> reward;
    };
    const Case cases[] = {
        {PlayerClass::WARRIOR, 1, std::nullopt},   {PlayerClass::WARRIOR, 2, "Berserker Rage"},
        {PlayerClass::WARRIOR, 15, "Troll Blood"}, {PlayerClass::WARRIOR, 16, ""},
        {PlayerClass::WARRIOR, 17, std::nullopt},  {PlayerClass::WARLOCK, 2, "Agonize"},
        {PlayerClass::WARLOCK, 16, "Vile Funnel"}, {PlayerClass::PALADIN, 4, "Martyr's Light"},
        {PlayerClass::PALADIN, 16, "Bless"},       {PlayerClass::PALADIN, 30, std::nullopt},
    };
    for (const Case& c : cases) {
        // GetLevelUpReward takes only a level and reads the class from the saved run, so the class
        // is set before each call.
        Saves().gameData.playerClass = Stored(c.playerClass);
        EXPECT_EQ(GameOverManager::GetLevelUpReward(c.level), c.reward)
            << playerClassNames.MemberName(c.playerClass) << " level " << c.level;
    }
}

TEST_F(GameOverExperience, EveryRewardIsAnOwnedCardOfItsOwnClass) {
    for (const PlayerClass playerClass : {PlayerClass::WARRIOR, PlayerClass::WARLOCK, PlayerClass::PALADIN}) {
        for (int level = 2; level <= 16; ++level) {
            const std::optional<std::string> reward =
                ClassLevels::Get().LevelUpReward(Stored(playerClass), level);
            ASSERT_TRUE(reward.has_value()) << level;
            // A level can be in the table without naming a card, and then there is nothing to look
            // up.
            if (reward->empty()) continue;
            SCOPED_TRACE(*reward);
            // A reward needs both an owned-card record, which holds the unlocked flag, and a card
            // in the catalogue, which holds the class.
            ASSERT_TRUE(Deck::cardDataDictionary.contains(*reward));
            ASSERT_TRUE(Deck::cardsDictionary.contains(*reward));
            EXPECT_EQ(Deck::cardsDictionary.at(*reward)->cardClass, playerClass);
        }
    }
}

// level and xp are the state before the grant. points counts the upgrade points gained, one for
// each level.
struct GrantCase {
    const char* name;
    PlayerClass playerClass;
    int level, xp, amount;
    int levelAfter, xpAfter, points;
    std::vector<std::string> unlocked;
    bool showRewards;
};

TEST_F(GameOverExperience, AGrantCarriesItsSurplusOverLevelsUnlocksTheirCardsAndSaves) {
    // The warlock's 40 + 600 = 640 pays 50, 225 and 300 for three levels and leaves 65 at level 4.
    // Level 12 costs 3000, so 2999 buys nothing. Past the table, level 17 still gives a point, but
    // no card and no reward display.
    const GrantCase cases[] = {
        {"one level", PlayerClass::WARRIOR, 1, 0, 60, 2, 10, 1, {"Berserker Rage"}, true},
        {"three levels",
         PlayerClass::WARLOCK,
         1,
         40,
         600,
         4,
         65,
         3,
         {"Agonize", "Contaminate", "Dark Touch"},
         true},
        {"nothing earned", PlayerClass::PALADIN, 3, 100, 0, 3, 100, 0, {}, false},
        {"just short", PlayerClass::PALADIN, 12, 0, 2999, 12, 2999, 0, {}, false},
        {"the warrior's last level", PlayerClass::WARRIOR, 15, 2950, 100, 16, 50, 1, {}, true},
        {"beyond the table", PlayerClass::WARRIOR, 16, 0, 3000, 17, 0, 1, {}, false},
    };
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLoadManager& saves = Saves();
        saves.gameData.playerClass = Stored(c.playerClass);
        saves.playerData.SetLevel(c.level);
        saves.playerData.SetCurrentXp(c.xp);
        // Starting from 2 shows that the points are added to those already there.
        saves.playerData.availableUpgradePoints = 2;
        // All flags are cleared, so the records found unlocked afterwards are the ones this grant
        // unlocked.
        for (const auto& record : Deck::cardDataList)
            record->isUnlocked = false;
        // With both keys gone, anything read from them below was written by this grant.
        engine::Prefs::DeleteKey("playerData");
        engine::Prefs::DeleteKey("ownedCardsData");

        GameOverManager& manager = NewManager();
        manager.GainXpAndSave(c.amount);

        EXPECT_EQ(saves.playerData.GetLevel(), c.levelAfter);
        EXPECT_EQ(saves.playerData.GetCurrentXp(), c.xpAfter);
        EXPECT_EQ(saves.playerData.availableUpgradePoints, 2 + c.points);
        std::vector<std::string> unlocked;
        for (const auto& record : Deck::cardDataList)
            if (record->isUnlocked) unlocked.push_back(record->cardName.value_or(""));
        // Both lists are sorted, so the order of the records does not matter.
        std::sort(unlocked.begin(), unlocked.end());
        std::vector<std::string> expected = c.unlocked;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(unlocked, expected);
        EXPECT_EQ(manager.animator->GetBool("ShowRewards"), c.showRewards);
        // Both records are written, also when nothing was earned.
        const auto stored = engine::ParseJson(engine::Prefs::GetString("playerData"));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(PlayerData::FromJson(*stored), saves.playerData);
        EXPECT_NE(engine::Prefs::GetString("ownedCardsData"), "");
    }
}

TEST_F(GameOverExperience, ARewardWithoutAnOwnedCardRecordIsAnError) {
    Saves().gameData.playerClass = Stored(PlayerClass::WARRIOR);
    Saves().playerData.SetLevel(1);
    Saves().playerData.SetCurrentXp(0);
    // extract takes the entry out of the shared dictionary without destroying it, so that it can
    // be put back at the end for later tests.
    auto record = Deck::cardDataDictionary.extract("Berserker Rage");
    GameOverManager& manager = NewManager();
    try {
        // Level 1 costs 50, so 60 is enough to reach level 2, whose warrior reward is the card
        // just taken out.
        manager.GainXpAndSave(60);
        // Records the failure without leaving the test, so the entry is still put back.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Reward string not in dictionary: ( Berserker Rage )");
    }
    Deck::cardDataDictionary.insert(std::move(record));
}

}  // namespace
