// The rewards of a won fight: the gold of each kind of fight, the card choice, the relics, the
// extra gold, and where the fight goes once its popups are closed.
#include "RewardFixture.hpp"

using namespace mb;
using namespace mb::test;

namespace {

struct GoldCase {
    const char* type;
    int min, max;  // the gold draw; EVENT scales eventGoldAmount instead
    int normalWins, eliteWins;
};

class RewardGold : public RewardFixture, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(RewardGold, EachKindOfFightPaysItsGoldAndCountsItsWin) {
    const GoldCase& c = GetParam();
    StartRewardFight(c.type, 0, R"("eventGoldAmount": 80)");
    LootReplay replay;
    Encounter().EncounterWon();

    int expected = 0;
    if (std::string(c.type) == "EVENT") {
        expected = static_cast<int>(80 * replay.Draw(0.75f, 1.25f));
        EXPECT_EQ(Encounter().eventGoldAmount, expected);
        EXPECT_GE(expected, 60);
        EXPECT_LE(expected, 100);
    } else {
        expected = replay.Draw(c.min, c.max);
        EXPECT_GE(expected, c.min);
        EXPECT_LT(expected, c.max);
    }
    EXPECT_EQ(Loot().goldAmount, expected);
    EXPECT_EQ(Loot().goldAmountText->text, std::to_string(expected));
    const GameData& run = SaveLoadManager::Get().gameData;
    EXPECT_EQ(run.normalEncountersCount->at(0), c.normalWins);
    EXPECT_EQ(run.eliteEncountersCount->at(0), c.eliteWins);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardGold,
                         ::testing::Values(GoldCase{"NORMAL", 15, 25, 1, 0}, GoldCase{"ELITE", 40, 60, 0, 1},
                                           GoldCase{"BOSS", 100, 150, 0, 0}, GoldCase{"EVENT", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.type); });

// STINGY takes a quarter of the fight's gold, and the gold slot takes a quarter again.
TEST_F(RewardFixture, StingyCutsFightGoldTwice) {
    StartRewardFight("NORMAL");
    HoldCurse(CurseType::STINGY);
    NextLootDraw(15, 25, 20);
    Encounter().EncounterWon();
    EXPECT_EQ(Loot().goldAmount, 12);  // 20 -> 15 -> 15 - 3
}

// Each offered card comes from its slot's weights; blocks are cleared before the draws (so earlier
// offers do not shrink the pools) and after them (so these offers do not shrink later ones).
TEST_F(RewardFixture, CardChoiceUsesEachSlotsRarityWeightsAndClearsBlocksAroundIt) {
    StartRewardFight("NORMAL", 0,
                     R"("card1RarityChances": [0, 0, 1], "card2RarityChances": [0, 1, 0],
                        "card3RarityChances": [1, 0, 0])");
    for (const auto& record : Deck::cardDataList)
        record->isBlocked = true;
    Encounter().EncounterWon();
    ASSERT_EQ(Pick().cardPickers.size(), 3u);
    std::vector<Card::Rarity> rarities;
    for (const auto& picker : Pick().cardPickers)
        rarities.push_back(picker->card->rarity);
    EXPECT_EQ(rarities, (std::vector{Card::Rarity::EPIC, Card::Rarity::RARE, Card::Rarity::COMMON}));
    EXPECT_TRUE(std::none_of(Deck::cardDataList.begin(), Deck::cardDataList.end(),
                             [](const auto& record) { return record->isBlocked; }));
    EXPECT_TRUE(Loot().pickCardLootPanel->activeSelf());
}

TEST_F(RewardFixture, BionicArmOffersTwoCards) {
    StartRewardFight("NORMAL");
    Hold(RelicType::BIONICARM);
    Encounter().EncounterWon();
    EXPECT_EQ(Pick().cardPickers.size(), 2u);
}

TEST_F(RewardFixture, AnEliteGivesADrawnRelicAndMetalDetectorASecond) {
    for (const bool detector : {false, true}) {
        SCOPED_TRACE(detector);
        if (detector) {
            TearDown();
            SetUp();
        }
        StartRewardFight("ELITE");
        if (detector) Hold(RelicType::METALDETECTOR);
        Encounter().EncounterWon();
        ASSERT_NE(Loot().relic1, RelicType::NONE);
        EXPECT_TRUE(Loot().relic1Drawn);
        EXPECT_EQ(InPool(Loot().relic1), 0);
        EXPECT_EQ(Loot().relic2 != RelicType::NONE, detector);
        EXPECT_EQ(Loot().count, detector ? 4 : 3);  // gold, card choice, relics
    }
}

// The three offers are drawn, shown with the loot popup 0.75 s later, and go back to the pool
// when shown; the one taken leaves it again, the other two stay.
TEST_F(RewardFixture, ABossOffersThreeBossRelicsOfWhichOneIsTaken) {
    StartRewardFight("BOSS");
    Encounter().EncounterWon();
    const std::array<RelicType, 3> offers = Choice().relics;
    for (const RelicType offer : offers) {
        ASSERT_NE(offer, RelicType::NONE);
        EXPECT_TRUE(Relic::IsBoss(offer));
        EXPECT_EQ(InPool(offer), 0);
    }
    game->RunSeconds(EncounterManager::REWARD_DELAY);
    ASSERT_TRUE(Choice().isOpen);
    EXPECT_TRUE(Loot().isActivated);
    EXPECT_EQ(Choice().relicNames[1]->text, [&] {
        std::string upper = Relic::GetTemplate(offers[1]).name;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return upper;
    }());
    ASSERT_TRUE(game->RunUntil([] { return Choice().canvasGroup->alpha >= 1; }, 60));
    ASSERT_TRUE(game->Press("BossRelic1"));
    EXPECT_NE(Player().GetRelicFromType(offers[1]), nullptr);
    EXPECT_EQ(InPool(offers[1]), 0);
    EXPECT_EQ(InPool(offers[0]), 1);
    EXPECT_EQ(InPool(offers[2]), 1);
    EXPECT_FALSE(Choice().isOpen);
    // The choice fades out and hides; the loot popup still decides when the fight ends.
    ASSERT_TRUE(game->RunUntil([] { return !Choice().gameObject().activeSelf(); }, 60));
    EXPECT_TRUE(Loot().isActivated);
    EXPECT_FALSE(LeftForMap());
}

TEST_F(RewardFixture, AnEventsBonusPaysOneExtraGoldSlotOnce) {
    StartRewardFight("NORMAL");
    EncounterManager::customCase = "GreedIsGood";
    Encounter().EncounterWon();
    EXPECT_TRUE(EncounterManager::customCase.empty());
    ASSERT_TRUE(Loot().extraGoldPanel->activeSelf());
    EXPECT_GE(Loot().extraGoldAmount, 100);
    EXPECT_LT(Loot().extraGoldAmount, 150);
    EXPECT_EQ(Loot().extraGoldAmountText->text, std::to_string(Loot().extraGoldAmount) + " (Event)");
}

// An event fight's relic: drawn by the line-up's rarity weights, or the line-up's fixed relic,
// which never left the pool and so is marked as not drawn.
TEST_F(RewardFixture, AnEventFightGivesItsFixedRelicUndrawn) {
    StartRewardFight(
        "EVENT", 0, R"("isGettingRelicRewardFromEvent": true, "isRelicRewardRandom": false, "relicType": 0)");
    Encounter().EncounterWon();
    EXPECT_EQ(Loot().relic1, RelicType::BANDAID);
    EXPECT_FALSE(Loot().relic1Drawn);
    EXPECT_EQ(InPool(RelicType::BANDAID), 1);
}

TEST_F(RewardFixture, AnEventFightDrawsItsRandomRelicByTheLineupsWeights) {
    StartRewardFight("EVENT", 0,
                     R"("isGettingRelicRewardFromEvent": true, "isRelicRewardRandom": true,
                        "relicRarityChances": [0, 0, 1])");
    Encounter().EncounterWon();
    ASSERT_NE(Loot().relic1, RelicType::NONE);
    EXPECT_TRUE(Loot().relic1Drawn);
    EXPECT_TRUE(Relic::IsRare(Loot().relic1));
    EXPECT_EQ(InPool(Loot().relic1), 0);
}

// The rarity roll of an event fight's relic: LEAFCLOVER weighs common × 2, uncommon × 3, rare × 4.
TEST_F(RewardFixture, TheRelicRarityRollFollowsTheWeights) {
    StartRewardFight("EVENT");
    const std::pair<RarityChances, int> fixed[] = {{{1, 0, 0}, 0}, {{0, 1, 0}, 1}, {{0, 0, 1}, 2}};
    for (const auto& [chances, rarity] : fixed) {
        Encounter().relicRarityChances = chances;
        EXPECT_EQ(Encounter().GetRelicRarity(), rarity);
    }
    Hold(RelicType::LEAFCLOVER);
    Encounter().relicRarityChances = {1, 1, 0};
    for (int i = 0; i < 8; ++i) {
        LootReplay replay;
        const int rarity = Encounter().GetRelicRarity();
        EXPECT_EQ(rarity, replay.Draw(0, 5) < 2 ? 0 : 1);
    }
}

// The mugger got away with the gold it stole: no rewards, and the map 0.75 s later.
TEST_F(RewardFixture, AFightAMuggerEscapedFromGivesNothing) {
    StartRewardFight("NORMAL");
    Encounter().muggersEscaped = true;
    Encounter().muggedGold = 30;
    const int gold = Player().goldAmount;
    Encounter().EncounterWon();
    EXPECT_EQ(Loot().count, 0);
    EXPECT_FALSE(Encounter().muggersEscaped);
    game->RunSeconds(EncounterManager::REWARD_DELAY - 0.05f);
    EXPECT_FALSE(LeftForMap());
    game->RunSeconds(0.1f);
    EXPECT_TRUE(LeftForMap());
    EXPECT_FALSE(Loot().isInitialized);
    EXPECT_EQ(Player().goldAmount, gold);
}

TEST_F(RewardFixture, MuggedGoldIsPaidBackInASlotOfItsOwn) {
    StartRewardFight("NORMAL");
    Encounter().muggedGold = 30;
    Encounter().EncounterWon();
    EXPECT_EQ(Loot().muggerGoldAmount, 30);
    EXPECT_EQ(Loot().muggerGoldAmountText->text, "30 (Mugged)");
}

// A won fight, played: ENDOFCOMBAT hands over to the rewards, the loot popup opens 0.75 s later,
// and claiming everything returns to the map.
TEST_F(RewardFixture, AWonFightOpensItsLootAndTheClaimsReturnToTheMap) {
    StartRewardFight("NORMAL");
    WinByPlay();
    const long long won = engine::Time::frameCount;
    EXPECT_FALSE(Loot().isActivated);
    ASSERT_TRUE(game->RunUntil([] { return Loot().isActivated; }, 120));
    EXPECT_EQ(engine::Time::frameCount - won, 45);  // 0.75 s
    RunUntilLootOpen();
    const int gold = Player().goldAmount;
    const int paid = Loot().goldAmount;
    ASSERT_TRUE(game->Press("GoldLootPanel"));
    EXPECT_EQ(Player().goldAmount, gold + paid);
    ASSERT_TRUE(game->Press("PickCardLootPanel"));
    RunUntilPickOpen();
    const size_t deck = Deck::baseLibrary.size();
    const std::string taken = Pick().cardPickers[0]->card->name;
    ASSERT_TRUE(game->Press("PickCard"));
    EXPECT_EQ(Deck::baseLibrary.size(), deck + 1);
    EXPECT_EQ(Deck::baseLibrary.back()->name, taken);
    EXPECT_TRUE(LeftForMap());
    EXPECT_EQ(Game().currentState, GameState::WAITING);
}

// A boss of the first two acts: the next act (full heal, a new map, the act counted up).
TEST_F(RewardFixture, ABossOfAnEarlierActStartsTheNextAct) {
    StartRewardFight("BOSS", 1);
    Player().currentHealth = 20;
    Encounter().EndEncounter();
    const GameData& run = SaveLoadManager::Get().gameData;
    EXPECT_EQ(run.currentAct, 2);
    EXPECT_EQ(Encounter().currentAct, 2);
    EXPECT_TRUE(run.mapStateData->nodeIds->empty());
    EXPECT_EQ(Player().currentHealth, Player().GetMaxHealth());
    EXPECT_TRUE(LeftForMap());
}

// The third act's boss at the player's highest difficulty: the next difficulty opens, and the run
// ends 0.75 s later without showing the rewards.
TEST_F(RewardFixture, TheLastBossEndsTheRunAndUnlocksTheNextDifficulty) {
    SaveLoadManager& saves = SaveLoadManager::Get();
    StartRewardFight("BOSS", 2);
    saves.gameData.difficultyLevel = saves.playerData.GetHighestDifficulty(0);
    const int highest = saves.playerData.GetHighestDifficulty(0);
    Encounter().EncounterWon();
    EXPECT_TRUE(Master().unlockedNewDifficulty);
    EXPECT_EQ(saves.playerData.GetHighestDifficulty(0), highest + 1);
    EXPECT_EQ(saves.settingsSaveData.difficultyLevel, highest + 1);
    game->RunSeconds(EncounterManager::REWARD_DELAY + 0.05f);
    EXPECT_FALSE(Loot().isInitialized);
    EXPECT_FALSE(Choice().isOpen);
    EXPECT_EQ(Master().currentState, MasterManager::State::GAMEOVER);
    EXPECT_EQ(Master().score,
              12000 * 2 + 1000 * 2 + static_cast<int>((12000 * 2 + 1000 * 2) * highest * 0.1f));
}

TEST_F(RewardFixture, TheLastBossBelowTheHighestDifficultyUnlocksNothing) {
    SaveLoadManager& saves = SaveLoadManager::Get();
    saves.playerData.IncrementHighestDifficulty();
    StartRewardFight("BOSS", 2);
    saves.gameData.difficultyLevel = saves.playerData.GetHighestDifficulty(0) - 1;
    const int highest = saves.playerData.GetHighestDifficulty(0);
    Encounter().EncounterWon();
    EXPECT_FALSE(Master().unlockedNewDifficulty);
    EXPECT_EQ(saves.playerData.GetHighestDifficulty(0), highest);
}

// An event's bonus set before a fight that was lost must not reach the next run's first win.
TEST_F(RewardFixture, TheEndOfARunForgetsAnEventsBonusGold) {
    StartRewardFight("NORMAL");
    EncounterManager::customCase = "Idiots";
    Master().StartGameOver();
    EXPECT_TRUE(EncounterManager::customCase.empty());
}

}  // namespace
