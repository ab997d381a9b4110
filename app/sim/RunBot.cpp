#include "app/sim/RunBot.hpp"

#include <algorithm>

#include "app/sim/BotUi.hpp"
#include "app/sim/SimFight.hpp"
#include "cards/CardPicker.hpp"
#include "combat/GameManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiSystem.hpp"
#include "meta/CharacterSelectionManager.hpp"
#include "run/EventManager.hpp"
#include "run/LootManager.hpp"
#include "run/MapScreen.hpp"
#include "run/PickCardManager.hpp"
#include "run/PickRelicManager.hpp"
#include "run/ShopManager.hpp"
#include "run/TreasureManager.hpp"

namespace mb::sim {
namespace {
using State = MasterManager::State;

// Turns after which a fight is taken to be one neither side can end.
constexpr int kGiveUpTurns = 60;

// Nothing is loading or fading: the screen in front is the one the state names.
bool ScreenSettled() {
    const MasterManager* master = MasterManager::instance.get();
    return master && !master->isLoading && master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
}
}  // namespace

RunBot::RunBot(std::uint64_t seed, Choices choices)
    : choices_(choices), random_(seed ^ 0x5DEECE66DULL), fightBot_(seed) {}

bool RunBot::Press(engine::GameObject& object) {
    if (!engine::UiSystem::Press(object)) return false;
    pause_ = PAUSE;
    return true;
}

bool RunBot::Press(const char* name) {
    engine::GameObject* object = engine::UiSystem::FindByName(name);
    return object && Press(*object);
}

void RunBot::Step() {
    const MasterManager* master = MasterManager::instance.get();
    if (master == nullptr || finished_) return;
    // The run record is reset as game over begins, before the screen changes, so the act reached
    // is the highest one seen: a run's act never goes back.
    if (started_ && master->currentState != State::GAMEOVER)
        if (const SaveLoadManager* saves = SaveLoadManager::instance.get())
            act_ = std::max(act_, std::clamp(saves->gameData.currentAct + 1, 1, 3));
    if (started_ && !modeChecked_ && master->currentState == State::MAP) {
        modeChecked_ = true;
        const GameData& run = SaveLoadManager::instance->gameData;
        const bool daily = run.gameMode == static_cast<int>(GameMode::DAILY_CHALLENGE) &&
                           run.activeDailyChallengeIds == master->activeDailyChallengeIds;
        if (daily != choices_.daily) fault_ = "run set-up: the run is not of the chosen mode";
    }
    if (inFight_ && master->currentState != State::ENCOUNTER) {
        // A fight left for game over without being won is the player's death.
        if (master->currentState == State::GAMEOVER && !fightWon_) died_ = true;
        inFight_ = false;
    }
    bool died = false;
    if (inFight_ && !fightWon_) {
        if (!SimFight::Over(died)) {
            const GameManager* game = GameManager::instance.get();
            if (game && game->turnCount > kGiveUpTurns)
                GiveUp();
            else
                fightBot_.Act();
            return;
        }
        if (died)
            died_ = true;
        else
            fightWon_ = true;
    }
    if (pause_ > 0) {
        --pause_;
        return;
    }
    if (!ScreenSettled() || master->lockCount != 0) return;
    switch (master->currentState) {
        case State::MAINMENU:
            if (!started_)
                StartRun();
            else if (sawGameOver_)
                finished_ = true;
            return;
        case State::MAP:
            ActOnMap();
            return;
        case State::ENCOUNTER:
            if (!inFight_) {
                inFight_ = true;
                fightWon_ = false;
                ++fights_;
                return;
            }
            TakeRewards();
            return;
        case State::EVENT:
        case State::SHOP:
        case State::REST:
        case State::TREASURE:
            ActInSite();
            return;
        case State::GAMEOVER:
            ActOnGameOver();
            return;
        case State::EMPTY:
            return;
    }
}

// The way a player starts a run: the menu's start, the mode when the choice shows, the class,
// in a classic run the difficulty step by step, and the set-up's start. A difficulty the fresh
// store has not unlocked, and for a daily run the unlock that shows the mode choice, are written
// into the player record first (test tooling, not play).
void RunBot::StartRun() {
    SaveLoadManager& saves = *SaveLoadManager::instance;
    if (!prepared_) {
        prepared_ = true;
        PlayerData& player = saves.playerData;
        int& unlocked = choices_.playerClass == 1   ? player.warlockHighestDifficultyUnlock
                        : choices_.playerClass == 2 ? player.paladinHighestDifficultyUnlock
                                                    : player.highestDifficultyUnlock;
        unlocked = std::max(unlocked, choices_.difficulty);
        if (choices_.daily) player.highestDifficultyUnlock = std::max(player.highestDifficultyUnlock, 1);
        saves.SavePlayerData();
        saves.settingsSaveData.fastMode = choices_.fast;
        saves.SaveSettingsData();
    }
    if (Press("RateNoButton")) return;
    const CharacterSelectionManager* setup = CharacterSelectionManager::instance.get();
    const bool choosing =
        setup && setup->classSelectionPanel && setup->classSelectionPanel->activeInHierarchy();
    if (!choosing) {
        if (setup && setup->modeSelectionPanel && setup->modeSelectionPanel->activeInHierarchy()) {
            if (!Press(choices_.daily ? "DailyModeButton" : "ClassicModeButton"))
                fault_ = "run set-up: cannot choose the mode";
        } else {
            Press("StartButton");
        }
        return;
    }
    if (choices_.daily && setup->currentModeId != CharacterSelectionManager::DAILY_MODE) {
        fault_ = "run set-up: the daily mode was not offered";
        return;
    }
    static constexpr const char* classButtons[] = {"WarriorClassButton", "WarlockClassButton",
                                                   "PaladinClassButton"};
    if (setup->currentClassId != choices_.playerClass) {
        if (!Press(classButtons[choices_.playerClass])) fault_ = "run set-up: cannot choose the class";
        return;
    }
    const int difficulty = saves.settingsSaveData.difficultyLevel;
    if (!choices_.daily && difficulty != choices_.difficulty) {
        const bool up = difficulty < choices_.difficulty;
        if (!Press(up ? "IncreaseDifficultyButton" : "DecreaseDifficultyButton"))
            fault_ = "run set-up: cannot select difficulty " + std::to_string(choices_.difficulty);
        return;
    }
    if (Press("BeginRunButton")) started_ = true;
}

// One of the nodes that can be taken, chosen by the bot's generator, pressed where it shows.
void RunBot::ActOnMap() {
    const MapScreen* map = MapScreen::instance.get();
    if (map == nullptr || map->IsDragging()) return;
    const std::vector<MapScreen::AvailableNode> nodes = map->AvailableNodes();
    if (nodes.empty()) return;
    engine::GameObject* button =
        nodes[static_cast<size_t>(Draw(static_cast<int>(nodes.size())))].button.get();
    if (button && Press(*button)) ++nodes_;
}

// What a won fight, an event or a chest hands out: the boss relic first (it covers the rest), then
// a card from the choice, then the loot slots with the card slot last, so the site ends on the card.
void RunBot::TakeRewards() {
    if (const PickRelicManager* relics = PickRelicManager::instance.get(); relics && relics->isOpen) {
        std::vector<engine::GameObject*> offers;
        for (size_t i = 0; i < relics->relics.size(); ++i)
            if (relics->relics[i] != RelicType::NONE && relics->relicButtons[i])
                offers.push_back(&relics->relicButtons[i]->gameObject());
        if (!offers.empty()) Press(*offers[static_cast<size_t>(Draw(static_cast<int>(offers.size())))]);
        return;
    }
    if (const PickCardManager* pick = PickCardManager::instance.get(); pick && pick->isActivated) {
        std::vector<engine::GameObject*> cards;
        for (const engine::Ref<CardPicker>& picker : pick->cardPickers)
            if (picker)
                if (engine::GameObject* face = FindBelow(picker->gameObject(), "PickCard"))
                    cards.push_back(face);
        if (!cards.empty())
            Press(*cards[static_cast<size_t>(Draw(static_cast<int>(cards.size())))]);
        else if (pick->skipButton)
            Press(pick->skipButton->gameObject());
        return;
    }
    if (const LootManager* loot = LootManager::instance.get(); loot && loot->isActivated) {
        for (const engine::Ref<engine::GameObject>& slot :
             {loot->goldLootPanel, loot->extraGoldPanel, loot->muggerGoldPanel, loot->relic1Panel,
              loot->relic2Panel, loot->pickCardLootPanel})
            if (slot && slot->activeInHierarchy() && Press(*slot.get())) return;
    }
}

// An event's choices are taken at random among those the player can afford, once its popups are
// closed; the sites still to come are left by their one button.
void RunBot::ActInSite() {
    const LootManager* loot = LootManager::instance.get();
    const PickCardManager* pick = PickCardManager::instance.get();
    const PickRelicManager* relics = PickRelicManager::instance.get();
    if ((loot && loot->isActivated) || (pick && pick->isActivated) || (relics && relics->isOpen)) {
        TakeRewards();
        return;
    }
    if (ShopManager::instance) return ActInShop();
    if (TreasureManager::instance) return ActInTreasure();
    if (MasterManager::instance->currentState == State::REST) return ActInRest();
    if (const EventManager* event = EventManager::instance.get()) {
        std::vector<engine::GameObject*> choices;
        for (const engine::Ref<engine::Button>& button : event->buttons)
            if (button && button->interactable && button->gameObject().activeInHierarchy())
                choices.push_back(&button->gameObject());
        if (!choices.empty()) Press(*choices[static_cast<size_t>(Draw(static_cast<int>(choices.size())))]);
        return;
    }
    Press("ReturnToMapButton");
}

// A fight neither side can end (a deck worn down to armor against an enemy that cannot break it)
// is retired from the fight's pause panel, as a stuck player would.
void RunBot::GiveUp() {
    if (pause_ > 0) {
        --pause_;
        return;
    }
    if (Press("RetireYesButton") || Press("RetireButton")) return;
    Press("SettingsButton");
}

// The advertisement's extra experience is declined; then the way back to the menu.
void RunBot::ActOnGameOver() {
    sawGameOver_ = true;
    score_ = MasterManager::instance->score;
    if (!Press("DeclineAdButton")) Press("ExitButton");
}

}  // namespace mb::sim
