/*
 * Runs the choice of mode, class and difficulty in the main menu and starts the run from it. Open
 * leads to the mode choice or straight to the classic panel, and both panel loaders select class 0
 * through OnClassPressed(-1) before they fill in the rest. The classic difficulty lives in the
 * settings record, where the step methods change it in memory; the daily one is read from the
 * player data. OnStartPressed copies the choice into the run's data, stores it and hands over to
 * the menu.
 */
#include "meta/CharacterSelectionManager.hpp"

#include <string>

#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "meta/MainMenuManager.hpp"

namespace mb {
namespace {
SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

// Show and Enable skip an empty reference, so a panel or button that was not wired is simply left
// out.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->interactable = enabled;
}
}  // namespace

void CharacterSelectionManager::Awake() {
    instance = this;
}

int CharacterSelectionManager::HighestDifficulty(int classId, int modeId) const {
    return Saves().playerData.GetHighestDifficulty(classId, modeId);
}

// The paladin's unlocks do not open the mode choice.
void CharacterSelectionManager::Open() {
    // Set before any panel is loaded, because OnClassPressed picks the source of the difficulty by
    // the mode.
    currentModeId = CLASSIC_MODE;
    const PlayerData& player = Saves().playerData;
    if (player.highestDifficultyUnlock > 0 || player.warlockHighestDifficultyUnlock > 0) {
        Show(modeSelectionPanel, true);
    } else {
        LoadClassicPanel();
    }
}

// A mode that is neither daily nor classic closes the choice and opens nothing.
void CharacterSelectionManager::OpenModePanel(int modeId) {
    currentModeId = modeId;
    Show(modeSelectionPanel, false);
    if (modeId == DAILY_MODE) {
        LoadDailyChallengePanel();
    } else if (modeId == CLASSIC_MODE) {
        LoadClassicPanel();
    }
}

void CharacterSelectionManager::OnModeSelectionClosePressed() {
    Show(modeSelectionPanel, false);
}

void CharacterSelectionManager::LoadClassicPanel() {
    // Has to come first: it sets currentClassId to 0 and writes that class's highest difficulty
    // into the settings, and the code below reads both. With a highest of 3 the panel opens at 3,
    // with the decrease buttons enabled and the increase buttons disabled.
    OnClassPressed(-1);
    LoadLevelTexts();
    ShowDifficultyButtons(true);
    const int level = Saves().settingsSaveData.difficultyLevel;
    if (level == 0) {
        SetDecreaseButtons(false);
        ShowTorment(false);
    }
    if (level == HighestDifficulty(currentClassId, currentModeId)) SetIncreaseButtons(false);
    if (difficultyIndicatorText) difficultyIndicatorText->text = std::to_string(level);
    Show(classSelectionPanel, true);
}

void CharacterSelectionManager::LoadDailyChallengePanel() {
    OnClassPressed(-1);
    LoadLevelTexts();
    // The daily difficulty cannot be stepped, so the buttons are hidden; LoadClassicPanel brings
    // them back.
    ShowDifficultyButtons(false);
    const int level = Saves().playerData.GetDailyChallengeDifficulty();
    if (level == 0) ShowTorment(false);
    if (difficultyIndicatorText) difficultyIndicatorText->text = std::to_string(level);
    Show(classSelectionPanel, true);
}

void CharacterSelectionManager::OnClassPressed(int id) {
    // The panel loaders pass -1, which means class 0 without counting as a player's press. With a
    // plain 0, reopening the panel while class 0 is still selected would start a run at once.
    const int classId = id == -1 ? 0 : id;
    // The selected class pressed again starts the run at the difficulty chosen since: the reset
    // to the class's highest below belongs to choosing a class.
    if (id != -1 && classId == currentClassId) {
        OnStartPressed();
        return;
    }

    SaveLoadManager& saves = Saves();
    int difficulty = 0;
    if (currentModeId == DAILY_MODE) {
        difficulty = saves.playerData.GetDailyChallengeDifficulty();
    } else if (currentModeId == CLASSIC_MODE) {
        difficulty = HighestDifficulty(classId, CLASSIC_MODE);
        // Choosing a class drops any lower difficulty picked before: after stepping down to 2, a
        // change to a class whose highest is 5 sets 5.
        saves.settingsSaveData.difficultyLevel = difficulty;
    }

    if (difficulty <= 0) {
        SetDecreaseButtons(false);
        SetIncreaseButtons(false);
        ShowTorment(false);
    } else {
        if (difficultyIndicatorText) difficultyIndicatorText->text = std::to_string(difficulty);
        SetDecreaseButtons(true);
        ShowTorment(true);
        // In classic mode the difficulty was just set to the highest, so this holds and the player
        // can only step down.
        if (difficulty == HighestDifficulty(classId, currentModeId)) SetIncreaseButtons(false);
    }

    const auto view = [this](int c) -> engine::Ref<engine::GameObject>& {
        return classContainerObjects.at(static_cast<size_t>(c));
    };
    // The range check allows for a currentClassId that has no view to hide. For the opening view
    // itself, at() throws if classId lies outside the list. Hiding comes before showing, so
    // choosing class 0 again through -1 still ends with its view visible.
    if (currentClassId >= 0 && currentClassId < static_cast<int>(classContainerObjects.size()))
        Show(view(currentClassId), false);
    currentClassId = classId;
    Show(view(currentClassId), true);
}

void CharacterSelectionManager::DecreaseDifficulty(bool doubleButtonPressed) {
    // A reference into the settings, so the change takes effect there directly; it is not stored
    // until OnStartPressed.
    int& level = Saves().settingsSaveData.difficultyLevel;
    // There is no clamp at 0. The lower bound rests on the decrease buttons being disabled as soon
    // as the level reaches 0.
    level = doubleButtonPressed ? 0 : level - 1;
    if (difficultyIndicatorText) difficultyIndicatorText->text = std::to_string(level);
    if (level == 0) {
        SetDecreaseButtons(false);
        ShowTorment(false);
    }
    // A step down leaves room above, so increase buttons that were disabled at the highest level
    // become usable again.
    if (increaseDifficultyButton && !increaseDifficultyButton->interactable) SetIncreaseButtons(true);
}

void CharacterSelectionManager::IncreaseDifficulty(bool doubleButtonPressed) {
    int& level = Saves().settingsSaveData.difficultyLevel;
    const int highest = HighestDifficulty(currentClassId, currentModeId);
    // The upper bound is kept by the buttons as well: with a highest of 5, the step from 4 to 5
    // disables them below, and the double button goes to 5 directly.
    level = doubleButtonPressed ? highest : level + 1;
    if (difficultyIndicatorText) difficultyIndicatorText->text = std::to_string(level);
    // Disabled decrease buttons mean that the level was 0 until now, so this is also the moment to
    // switch from the normal view to the torment view.
    if (decreaseDifficultyButton && !decreaseDifficultyButton->interactable) {
        SetDecreaseButtons(true);
        ShowTorment(true);
    }
    if (level == highest) SetIncreaseButtons(false);
}

void CharacterSelectionManager::OnStartPressed() {
    SaveLoadManager& saves = Saves();
    GameData& run = saves.gameData;
    // The settings still hold the classic choice in daily mode, since OnClassPressed writes them
    // for classic only, so the daily value is read from the player data.
    run.difficultyLevel = currentModeId == DAILY_MODE ? saves.playerData.GetDailyChallengeDifficulty()
                                                      : saves.settingsSaveData.difficultyLevel;
    run.playerClass = currentClassId;
    run.difficultyLocked = true;
    run.gameMode = currentModeId;
    saves.InitializeClass();
    saves.InitializeGameMode();
    // The new run and the records it changed are stored together.
    engine::Prefs::Transaction transaction;
    saves.SavePlayerData();
    saves.SaveSettingsData();
    saves.SaveGameDataJson();
    transaction.Commit();
    // Comes after the commit, so the run is already stored when the game starts.
    if (MainMenuManager* menu = MainMenuManager::instance.get()) menu->StartGame();
}

void CharacterSelectionManager::LoadLevelTexts() {
    const PlayerData& player = Saves().playerData;
    // The order is that of the class ids, as each value goes to the texts with the same index;
    // both text lists need three places.
    const std::array<int, 3> levels = {player.level, player.warlockLevel, player.paladinLevel};
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string text = std::to_string(levels[i]);
        if (activeLevelTexts[i]) activeLevelTexts[i]->text = text;
        if (deactiveLevelTexts[i]) deactiveLevelTexts[i]->text = text;
    }
}

void CharacterSelectionManager::Close() {
    Show(classSelectionPanel, false);
}

void CharacterSelectionManager::SetDecreaseButtons(bool enabled) {
    Enable(decreaseDifficultyButton, enabled);
    Enable(doubleDecreaseDifficultyButton1, enabled);
    Enable(doubleDecreaseDifficultyButton2, enabled);
}

void CharacterSelectionManager::SetIncreaseButtons(bool enabled) {
    Enable(increaseDifficultyButton, enabled);
    Enable(doubleIncreaseDifficultyButton1, enabled);
    Enable(doubleIncreaseDifficultyButton2, enabled);
}

void CharacterSelectionManager::ShowDifficultyButtons(bool shown) {
    // Walks over pointers to the six references, so the members are read in place and an unset one
    // is skipped.
    for (const auto* button :
         {&decreaseDifficultyButton, &doubleDecreaseDifficultyButton1, &doubleDecreaseDifficultyButton2,
          &increaseDifficultyButton, &doubleIncreaseDifficultyButton1, &doubleIncreaseDifficultyButton2})
        if (*button) (*button)->gameObject().SetActive(shown);
}

// Exactly one of the two views is asked to show, so they switch together and never overlap.
void CharacterSelectionManager::ShowTorment(bool torment) {
    Show(tormentDifficulty, torment);
    Show(normalDifficulty, !torment);
}

}  // namespace mb
