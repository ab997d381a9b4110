// The daily challenge's rules in play: the player's statuses at every fight start, the statuses of
// the enemies that join, the cursed start of a daily run set up on the menu, and the difficulty a
// won daily run raises, which is that of the run's own slot.
#include <string>
#include <vector>

#include "../run/RewardFixture.hpp"
#include "MenuFixture.hpp"
#include "core/DailyChallenges.hpp"
#include "engine/Prefs.hpp"
#include "meta/GameOverManager.hpp"

namespace mb::test {
namespace {

using T = BuffDebuffType;
using Id = GameManager::DailyChallengeId;

void MakeDaily(const std::vector<Id>& challenges) {
    GameData& run = SaveLoadManager::Get().gameData;
    run.gameMode = 1;
    std::vector<int> ids;
    for (const Id id : challenges)
        ids.push_back(static_cast<int>(id));
    run.activeDailyChallengeIds = ids;
}

class DailyFight : public FightFixture {};

// Each rule that acts on the player lays its status, with its amount, before the first turn.
TEST_F(DailyFight, ThePlayersRulesLayTheirStatusAtTheFightsStart) {
    struct Case {
        Id id;
        T status;
        int amount;
    };
    const Case cases[] = {
        {Id::CONFUSE, T::DISORIENT, 0},
        {Id::RUSH, T::RUSH, 0},
        {Id::POWER, T::EMPOWER, 1},
        {Id::CHAOS, T::CHAOS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        TearDown();
        SetUp();
        SetUpRun(std::vector<std::string>(10, "Slash"));
        MakeDaily({c.id, Id::ELITE});
        StartFight();
        const CharacterBuffDebuff* status = Player().GetBuffDebuffFromType(c.status);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->X, c.amount);
    }
}

// The enemies of a real line-up, with their figures, get their statuses as they join the fight.
TEST_F(DailyFight, EveryEnemyOfALineupJoinsEmpoweredAndWithItsHeritage) {
    SetUpRun(std::vector<std::string>(10, "Slash"));
    MakeDaily({Id::POWER, Id::HERITAGE});
    StartFight("Act1_1");
    ASSERT_FALSE(Board().enemyList.empty());
    for (const engine::Ref<Enemy>& enemy : Board().enemyList) {
        const CharacterBuffDebuff* empower = enemy->GetBuffDebuffFromType(T::EMPOWER);
        ASSERT_NE(empower, nullptr);
        EXPECT_EQ(empower->X, 1);
        EXPECT_NE(enemy->GetBuffDebuffFromType(T::HERITAGE), nullptr);
    }
}

class DailySetUp : public MenuTest {};

// On a day whose slot holds the curse rule, the daily run starts with the seven cursed relics
// after the class's own, and at full health from its great store.
TEST_F(DailySetUp, TheCurseRuleStartsTheRunWithTheCursedRelicsAtFullHealth) {
    engine::Device::SetUtcNowOverride(std::chrono::sys_days(std::chrono::year{2020} / 1 / 2) +
                                      std::chrono::hours(9));
    TestGame game;
    ReachMenu(game);
    ASSERT_EQ(Master().activeDailyChallengeIds, (std::vector<int>{3, 4}));
    Saves().playerData.highestDifficultyUnlock = 1;
    ASSERT_TRUE(game.Press("StartButton"));
    ASSERT_TRUE(game.Press("DailyModeButton"));
    ASSERT_TRUE(game.Press("BeginRunButton"));
    ASSERT_TRUE(game.RunUntil([] { return Settled(MasterManager::State::MAP) && PlayerManager::instance; }));
    const GameData& run = Saves().gameData;
    ASSERT_TRUE(run.relicDataList);
    std::vector<int> relics;
    for (const RelicData& relic : *run.relicDataList)
        relics.push_back(relic.relicType);
    EXPECT_EQ(relics, (std::vector<int>{Stored(RelicType::COGWHEEL), Stored(RelicType::ALHAZREDSRING),
                                        Stored(RelicType::CURSEDCHEST), Stored(RelicType::CURSEDCROWN),
                                        Stored(RelicType::CURSEDRING), Stored(RelicType::HEXBAG),
                                        Stored(RelicType::RAVENSDIADEM), Stored(RelicType::RITUALCANDLE)}));
    const PlayerManager& player = *PlayerManager::instance;
    EXPECT_EQ(player.currentHealth, player.GetMaxHealth());
}

class DailyWin : public RewardFixture {};

// A daily run beaten at its slot's difficulty raises that slot, also when it was started on an
// earlier day, and the game-over line names the raised difficulty; today's slot keeps its own.
TEST_F(DailyWin, TheLastBossRaisesTheDifficultyOfTheRunsOwnSlot) {
    struct Case {
        const char* name;
        int runSlot;
        int todaysSlot;
    };
    for (const Case c : {Case{"started today", 5, 5}, Case{"continued on a later day", 1, 5}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartRewardFight("BOSS", 2);
        SaveLoadManager& saves = SaveLoadManager::Get();
        PlayerData& player = saves.playerData;
        player.currentDailyChallengeDay = c.todaysSlot;
        std::vector<int>& difficulties = *player.dailyChallengeDifficulties;
        difficulties.assign(DailyChallenges::SLOTS, 0);
        difficulties[static_cast<size_t>(c.runSlot)] = 2;
        if (c.runSlot != c.todaysSlot) difficulties[static_cast<size_t>(c.todaysSlot)] = 6;
        const std::array<int, 2> ids = DailyChallenges::IdsOfSlot(c.runSlot);
        GameData& run = saves.gameData;
        run.gameMode = 1;
        run.activeDailyChallengeIds = std::vector<int>{ids[0], ids[1]};
        run.difficultyLevel = 2;

        Encounter().EncounterWon();
        EXPECT_TRUE(Master().unlockedNewDifficulty);
        std::vector<int> expected(DailyChallenges::SLOTS, 0);
        expected[static_cast<size_t>(c.runSlot)] = 3;
        if (c.runSlot != c.todaysSlot) expected[static_cast<size_t>(c.todaysSlot)] = 6;
        EXPECT_EQ(difficulties, expected);
        const PlayerData stored =
            PlayerData::FromJson(*engine::ParseJson(engine::Prefs::GetString("playerData")));
        EXPECT_EQ(stored.dailyChallengeDifficulties, expected);

        ASSERT_TRUE(game->RunUntil([] {
            return GameOverManager::instance && GameOverManager::instance->tormentUnlockText &&
                   !GameOverManager::instance->tormentUnlockText->text.empty();
        }));
        EXPECT_EQ(GameOverManager::instance->tormentUnlockText->text,
                  "Daily Challenge reaches difficulty 3!");
    }
}

}  // namespace
}  // namespace mb::test
