/*
 * Turns a won fight into filled reward popups and then into the next scene. EncounterWon draws the
 * rewards at once and hands them to LootManager, PickCardManager and PickRelicManager, then uses
 * Invoke to open the popups, or to end the encounter directly, after REWARD_DELAY. EndEncounter
 * moves the act on after a boss and asks MasterManager for the map. The amounts and rarities drawn
 * here come from the Loot random stream, so the number and order of draws matter to a seeded run.
 * The popup managers are optional: without them the draws still happen and their results are
 * dropped.
 */
#include "run/EncounterManager.hpp"

#include "cards/Deck.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/RandomManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Prefs.hpp"
#include "relics/Curse.hpp"
#include "relics/Relic.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"
#include "run/PickRelicManager.hpp"

namespace mb {
namespace {
// The act whose boss ends the run.
constexpr int kLastAct = 2;

// The upper bound is excluded: Loot(15, 25) gives 15 to 24.
int Loot(int min, int max) {
    return RandomManager::instance->Range(min, max, RandomManager::RandomType::Loot);
}

float Loot(float min, float max) {
    return RandomManager::instance->Range(min, max, RandomManager::RandomType::Loot);
}

// With LEAFCLOVER every weight grows, the rarer ones more.
RarityChances WithLeafClover(RarityChances chances) {
    // Weights 50, 30, 20 become 100, 90, 80, so the rarest goes from 20 in 100 to 80 in 270. The
    // sum changes too, so a draw has to use the new total rather than a fixed one.
    if (PlayerManager::HeldRelic(RelicType::LEAFCLOVER))
        chances = {2 * chances.x, 3 * chances.y, 4 * chances.z};
    return chances;
}

// The list is created on first use and grows with zeros up to the act: a win in act 2 on a list
// {4} gives {4, 0, 1}. A negative act still creates the list but counts nothing.
void CountWin(std::optional<std::vector<int>>& counts, int act) {
    std::vector<int>& list = counts ? *counts : counts.emplace();
    if (act < 0) return;
    if (list.size() <= static_cast<size_t>(act)) list.resize(static_cast<size_t>(act) + 1, 0);
    list[static_cast<size_t>(act)] += 1;
}
}  // namespace

// EncounterWon schedules its follow-up by these strings, so renaming a method means changing its
// entry here and the Invoke call together.
const engine::MethodTable& EncounterManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("EncounterWon", &EncounterManager::EncounterWon)
            .Add("ActivateLootManager", &EncounterManager::ActivateLootManager)
            .Add("EndEncounter", &EncounterManager::EndEncounter)
            .Add("ShowRewardsForTest", &EncounterManager::ShowRewardsForTest);
    return table;
}

void EncounterManager::Awake() {
    instance = this;
}

// The act is copied from the run record once; from then on this component's copy decides the
// rewards, and EndEncounter writes it back.
void EncounterManager::Start() {
    if (const SaveLoadManager* saves = SaveLoadManager::instance.get())
        currentAct = saves->gameData.currentAct;
}

// Cleared only while it still points here, so a manager that has since taken over `instance` is
// not unset by the old one's destruction.
void EncounterManager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void EncounterManager::EncounterWon() {
    if (muggersEscaped || encounterType == EncounterType::FINALACT) {
        // The stolen gold left with the mugger: no rewards at all.
        muggersEscaped = false;
        // This path leaves before any draw, so the Loot stream does not move and no win is
        // counted.
        Invoke("EndEncounter", REWARD_DELAY);
        return;
    }
    PlayerManager* player = PlayerManager::instance.get();
    if (player) {
        player->ResetArmor();
        player->ResetOverheal();
    }
    GameData& run = SaveLoadManager::Get().gameData;
    LootManager* loot = LootManager::instance.get();

    // The base gold by fight type. Normal and elite wins are also tallied per act in the run
    // record; boss and event wins are not.
    int gold = 0;
    switch (encounterType) {
        case EncounterType::NORMAL:
            gold = Loot(15, 25);
            CountWin(run.normalEncountersCount, currentAct);
            break;
        case EncounterType::ELITE:
            gold = Loot(40, 60);
            CountWin(run.eliteEncountersCount, currentAct);
            break;
        case EncounterType::BOSS:
            gold = Loot(100, 150);
            // The unlock happens here, at the win itself, before the delayed EndEncounter starts
            // the game over.
            if (currentAct == kLastAct) UnlockDifficulty();
            break;
        case EncounterType::EVENT: {
            const float factor = Loot(0.75f, 1.25f);
            // An amount of 100 becomes roughly 75 to 125, cut to a whole number. The rolled value
            // is stored back, before STINGY takes its share.
            gold = static_cast<int>(static_cast<float>(eventGoldAmount) * factor);
            eventGoldAmount = gold;
            break;
        }
        case EncounterType::FINALACT:
            break;
    }
    // STINGY cuts fight gold here and again in the gold slot.
    if (Curse* stingy = PlayerManager::HeldCurse(CurseType::STINGY)) {
        stingy->Proc();
        // The cut rounds down: 24 gold becomes 18, and 15 becomes 11.
        gold = static_cast<int>(static_cast<float>(gold) * 0.75f);
    }
    if (loot) loot->AddGoldLoot(gold);
    // Gold recovered from muggers is a separate entry added after STINGY's cut, so the cut above
    // does not touch it.
    if (muggedGold > 0 && loot) loot->AddMuggerGoldLoot(muggedGold, "Mugged");

    FillCardChoice();
    if (loot) loot->AddPickCardLoot();

    // Every draw is made, popup or not, so the Loot stream moves the same way.
    if (encounterType == EncounterType::ELITE) {
        const RelicType first = Relic::GetRandomRelic(false, false);
        if (loot) loot->AddRelic1Loot(first, true);
        // METALDETECTOR adds a second relic, and with it a second draw, to elite wins only.
        if (PlayerManager::HeldRelic(RelicType::METALDETECTOR)) {
            const RelicType second = Relic::GetRandomRelic(false, false);
            if (loot) loot->AddRelic2Loot(second, true);
        }
    }
    if (encounterType == EncounterType::BOSS) {
        std::array<RelicType, 3> offers{};
        // The three offers are separate draws made in slot order and handed over as one set; the
        // choice itself opens later, in ActivateLootManager.
        for (RelicType& offer : offers)
            offer = Relic::GetRandomRelic(Relic::DropType::BOSS, false);
        if (PickRelicManager* choice = PickRelicManager::instance.get()) choice->relics = offers;
    }
    if (encounterType == EncounterType::EVENT && isGettingRelicRewardFromEvent) {
        if (isRelicRewardRandom) {
            const RelicType drawn = GetRelic();
            if (loot) loot->AddRelic1Loot(drawn, true);
        } else if (loot) {
            // A relic fixed by the event is passed with false where the drawn ones pass true, and
            // it makes no draw.
            loot->AddRelic1Loot(static_cast<RelicType>(relicType), false);
        }
    }
    if (isGettingGoldReward) {
        const int extra = Loot(extraGoldRewardX, extraGoldRewardY);
        if (loot) loot->AddExtraGoldLoot(extra, "Event");
    }
    // customCase is static and so outlives the scene that set it. Clearing it after the payment
    // keeps later fights from paying again.
    if (customCase == "GreedIsGood" || customCase == "Idiots") {
        const int extra = customCase == "GreedIsGood" ? Loot(100, 150) : Loot(100, 130);
        if (loot) loot->AddExtraGoldLoot(extra, "Event");
        customCase.clear();
    }

    // The last boss shows no popups, although its rewards were drawn above; the run goes straight
    // to its end.
    if (encounterType == EncounterType::BOSS && currentAct == kLastAct)
        Invoke("EndEncounter", REWARD_DELAY);
    else
        Invoke("ActivateLootManager", REWARD_DELAY);
}

// Draws three cards, or two with BIONICARM, and only the first uses the build weights. The
// blocked-card data is reset before the draws so that nothing older affects them, and again
// afterwards so that this choice does not affect later ones.
void EncounterManager::FillCardChoice() const {
    PickCardManager* pick = PickCardManager::instance.get();
    if (pick) pick->ResetCards();
    Deck::ResetCardBlockedData();
    const bool twoCards = PlayerManager::HeldRelic(RelicType::BIONICARM) != nullptr;
    for (int i = 0; i < (twoCards ? 2 : 3); ++i) {
        std::shared_ptr<Card> card = GetCard(i, i == 0);
        if (pick) pick->AddCard(card);
    }
    Deck::ResetCardBlockedData();
}

void EncounterManager::UnlockDifficulty() {
    SaveLoadManager& saves = SaveLoadManager::Get();
    const GameData& run = saves.gameData;
    // Only a win at the highest difficulty reached so far unlocks the next: with 3 as the highest,
    // a win at 2 changes nothing.
    if (run.difficultyLevel != saves.playerData.GetHighestDifficulty(run.gameMode)) return;
    if (MasterManager* master = MasterManager::instance.get()) {
        master->unlockedNewDifficulty = true;
        master->gameMode = run.gameMode;
    }
    saves.playerData.IncrementHighestDifficulty();
    // The unlock and the difficulty it selects are stored together.
    engine::Prefs::Transaction transaction;
    if (run.gameMode == static_cast<int>(GameMode::CLASSIC)) {
        saves.settingsSaveData.difficultyLevel = saves.playerData.GetHighestDifficulty(run.gameMode);
        saves.SaveSettingsData();
    }
    saves.SavePlayerData();
    transaction.Commit();
}

// Without a loot popup nothing opens, the boss relic choice included.
void EncounterManager::ActivateLootManager() {
    LootManager* loot = LootManager::instance.get();
    if (!loot) return;
    loot->SetActive(true);
    if (encounterType == EncounterType::BOSS)
        if (PickRelicManager* choice = PickRelicManager::instance.get()) choice->Open();
}

void EncounterManager::EndEncounter() {
    SaveLoadManager& saves = SaveLoadManager::Get();
    MasterManager* master = MasterManager::instance.get();
    if (encounterType == EncounterType::BOSS) {
        if (currentAct == kLastAct) {
            if (master) master->StartGameOver();
        } else {
            saves.ActFinished();
        }
        // Raised only after ActFinished has run, and then written to the run record, so the record
        // ends up with this component's count. After the last act it becomes 3.
        currentAct += 1;
        saves.gameData.currentAct = currentAct;
    }
    // Refused after the last boss: the game-over transition is already under way.
    if (master) master->StartMap();
}

// Any index other than 0 or 1 uses the third slot's weights.
std::shared_ptr<Card> EncounterManager::GetCard(int cardIndex, bool useBuildWeights) const {
    const RarityChances& chances = cardIndex == 0   ? card1RarityChances
                                   : cardIndex == 1 ? card2RarityChances
                                                    : card3RarityChances;
    return Deck::GetRandomCard(WithLeafClover(chances), true, useBuildWeights);
}

int EncounterManager::GetRelicRarity() const {
    const RarityChances chances = WithLeafClover(relicRarityChances);
    // The draw falls on the weights laid end to end: with 50, 30, 20, a value of 0 to 49 gives 0,
    // 50 to 79 gives 1 and 80 to 99 gives 2.
    const int r = Loot(0, chances.x + chances.y + chances.z);
    if (r < chances.x) return 0;
    if (r < chances.x + chances.y) return 1;
    return 2;
}

RelicType EncounterManager::GetRelic() const {
    // The cast relies on the first three DropType values standing in the same order as the
    // rarities.
    return Relic::GetRandomRelic(static_cast<Relic::DropType>(GetRelicRarity()), false);
}

void EncounterManager::ShowRewardsForTest() {
    FillCardChoice();
    if (LootManager* loot = LootManager::instance.get()) loot->AddPickCardLoot();
    ActivateLootManager();
}

}  // namespace mb
