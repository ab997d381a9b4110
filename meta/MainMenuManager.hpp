#pragma once
// MainMenuManager: the controller of the main menu screen ("MainMenuScene"). It starts or
// continues a run, opens and fades the menu's panels, keeps the achievement and upgrade-point
// badges, the collection tabs, the language choice, the rating prompt, sign-in and the
// leaderboard. Created with its scene and gone when the scene unloads; reached through `instance`.
#include <string>
#include <vector>

#include "core/PlayerClass.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Dropdown;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class CharacterSelectionManager;
class DeckMenuManager;
class UnlockedCardView;

class MainMenuManager : public engine::Component {
    ENGINE_COMPONENT(MainMenuManager)
public:
    static inline engine::Ref<MainMenuManager> instance;
    // The preferences key of the automatic-sign-in flag; absent reads as 1.
    static constexpr const char* AUTO_SIGN_IN_KEY = "GooglePlayLogin";
    static constexpr int UPGRADE_BADGE_LIMIT = 100;
    static constexpr float FIRST_RATING_SECONDS = 5400;
    static constexpr float SECOND_RATING_SECONDS = 14400;

    engine::Ref<engine::CanvasGroup> achievementCanvasGroup;
    engine::Ref<engine::CanvasGroup> achievementCardReward;
    engine::Ref<engine::CanvasGroup> settingsCanvasGroup;
    engine::Ref<engine::CanvasGroup> rateUsCg;
    // Shows the claimed reward card in the reward card view.
    engine::Ref<UnlockedCardView> cardPicker;
    std::string rewardCardName;
    bool isAchievementRewardScreenVisible = false;
    std::vector<std::string> achievementNames;
    std::vector<std::string> rewardCardNames;
    engine::Ref<engine::GameObject> achievementNotificationIcon;
    engine::Ref<engine::Text> achievementNotificationText;
    engine::Ref<engine::GameObject> upgradeNotificationIcon;
    engine::Ref<engine::Text> upgradeNotificationText;
    // The card grid screen of the menu, in collection mode.
    engine::Ref<DeckMenuManager> deckMenu;
    engine::Ref<CharacterSelectionManager> characterSelectionManager;
    engine::Ref<engine::Animator> eyeAnimator;
    engine::Ref<engine::Dropdown> languageDropdown;
    engine::Ref<engine::Button> warriorButton;
    engine::Ref<engine::Button> warlockButton;
    engine::Ref<engine::Button> paladinButton;
    engine::Ref<engine::Image> warriorTab;
    engine::Ref<engine::Image> warlockTab;
    engine::Ref<engine::Image> paladinTab;
    engine::Ref<engine::Text> warriorText;
    engine::Ref<engine::Text> warlockText;
    engine::Ref<engine::Text> paladinText;
    PlayerClass activeClassTab = PlayerClass::WARRIOR;
    // "{0}" stands for the application identifier; empty where there is no store page.
    std::string AndroidRatingURI;
    engine::Ref<engine::Text> dailyChallenge1Text;
    engine::Ref<engine::Text> dailyChallenge2Text;

    void Awake() override;
    void Start() override;
    void Update() override;
    const engine::MethodTable& Methods() const override;

    void OnMenuButtonPressed(int option);
    void OnStartPressed();
    void StartGame();
    void OnLanguageChange(int option);
    void WarriorTabPressed();
    void WarlockTabPressed();
    void PaladinTabPressed();
    void CheckAchievements();
    void UpdateUpgradeNotification();
    void SetDailyChallengeTexts();
    std::string GetDailyChallengeString(int index) const;
    void OpenRateWindow();
    void OnRatePressed(bool yes);
    void TransferToStore();
    void CloseRateWindow();
    void PlaySound(int option);

private:
    void ShowLeaderboard();
    void PressTab(PlayerClass pressed);
    // The panel fades, started by name so that a fade-in stops the running fade-out.
    void Fade(const char* routine, const char* opposite);
    engine::Routine FadeInAchievementCanvas();
    engine::Routine FadeOutAchievementCanvas();
    engine::Routine FadeInAchievementCardReward();
    engine::Routine FadeOutAchievementCardReward();
    engine::Routine FadeInSettings();
    engine::Routine FadeOutSettings();
    engine::Routine FadeInRateUs();
    engine::Routine FadeOutRateUs();
};

}  // namespace mb
