/*
 * Fills one achievement row from the table and carries out its claim. Start takes a copy of the
 * table entry, so the row shows the progress as it stood then, and derives isAcquired from the
 * reward card's unlock flag. OnButtonPress decides on that same copy and sets the same flag, so a
 * second press returns early.
 */
#include "meta/AchievementButton.hpp"

#include "cards/Deck.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "meta/AchievementManager.hpp"
#include "meta/MainMenuManager.hpp"

namespace mb {
namespace {
constexpr int kRewardSound = 6;

// Throws instead of returning null, so callers use the result directly; the dictionary keeps
// ownership of the record.
CardData* RewardRecord(const std::string& name) {
    const auto it = Deck::cardDataDictionary.find(name);
    if (it == Deck::cardDataDictionary.end())
        throw engine::ContentError("the achievement reward card \"" + name + "\" has no owned-card record");
    return it->second.get();
}
}  // namespace

void AchievementButton::Start() {
    achievement = AchievementManager::Get(achievementName);
    // The cast comes before the division: 30 of 40 gives 0.75, where whole numbers would give 0.
    if (image)
        image->fillAmount = static_cast<float>(achievement->currentProgress) / achievement->targetProgress;
    if (achievementText) achievementText->text = achievement->ShownTitle();
    if (progressText)
        progressText->text = std::to_string(achievement->currentProgress) + " / " +
                             std::to_string(achievement->targetProgress);
    if (RewardRecord(rewardCardName)->isUnlocked) {
        isAcquired = true;
        if (acquiredImage) acquiredImage->SetActive(true);
    }
    if (button) button->interactable = !isAcquired && achievement->IsComplete();
}

void AchievementButton::OnButtonPress() {
    if (isAcquired || !achievement || !achievement->IsComplete()) return;
    if (acquiredImage) acquiredImage->SetActive(true);
    isAcquired = true;
    RewardRecord(rewardCardName)->isUnlocked = true;
    SaveLoadManager::Get().SaveOwnedCardsData();
    if (button) button->interactable = false;
    Sound::Current().PlayOption(kRewardSound);
    if (MainMenuManager* menu = MainMenuManager::instance.get()) {
        // The name is handed over before the call, so the menu already has it when it reacts to
        // the press.
        menu->rewardCardName = rewardCardName;
        menu->OnMenuButtonPressed(2);
    }
}

}  // namespace mb
