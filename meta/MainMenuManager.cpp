/*
 * Runs the main menu: its fading panels, class tabs, notification badges, daily challenge texts,
 * rating prompt, language choice and the start of a run. Button presses arrive as numbers in
 * OnMenuButtonPressed or through a method of their own. Panels are opened and closed by Fade,
 * which stops one named routine and starts its opposite. Lasting state is kept in SaveLoadManager
 * and the state of a run in MasterManager, so the menu can be rebuilt from them, as
 * OnLanguageChange does. Awake publishes the instance, and Start then fills in the badges and may
 * ask for a rating.
 */
#include "meta/MainMenuManager.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "cards/Deck.hpp"
#include "core/Achievements.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/Sound.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Time.hpp"
#include "engine/media/Animator.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "meta/CharacterSelectionManager.hpp"
#include "meta/DeckMenuManager.hpp"
#include "meta/UnlockedCardView.hpp"

namespace mb {
namespace {
constexpr engine::Color kTabOn{1, 1, 1, 1};
constexpr engine::Color kTabImageOff{84.0f / 255.0f, 84.0f / 255.0f, 84.0f / 255.0f, 1};
constexpr engine::Color kTabTextOff{123.0f / 255.0f, 123.0f / 255.0f, 123.0f / 255.0f, 1};
// Alpha change per second: a full fade in takes a third of a second, a full fade out a fifth.
constexpr float kFadeInSpeed = 3;
constexpr float kFadeOutSpeed = 5;

// The text keys of the seven daily rule changes, by id.
constexpr std::array<std::string_view, 7> kChallengeTextKeys = {
    "confuseChallenge", "eliteChallenge", "curseChallenge",   "rushChallenge",
    "powerChallenge",   "chaosChallenge", "heritageChallenge"};

SaveLoadManager& Saves() {
    return SaveLoadManager::Get();
}

// Raises the alpha from wherever it stands, so a fade out that was cut short is taken up smoothly.
// The reference is passed by value because the routine outlives the call that made it. At 60
// frames a second a step is 0.05, about 20 frames for the whole way.
engine::Routine FadeInPanel(engine::Ref<engine::CanvasGroup> panel) {
    if (!panel) co_return;
    panel->gameObject().SetActive(true);
    while (panel && panel->alpha < 1) {
        co_await engine::NextFrame();
        // The panel may have been destroyed while the routine waited, so it is tested again before
        // use.
        if (panel)
            panel->alpha = std::clamp(panel->alpha + kFadeInSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
    }
}

engine::Routine FadeOutPanel(engine::Ref<engine::CanvasGroup> panel) {
    while (panel) {
        // The panel is switched off one pass after its alpha reaches zero. From 0.04, with a step
        // of about 0.083, the clamp gives 0, a frame passes, and then it is deactivated. One that
        // is already transparent is switched off at once.
        if (panel->alpha <= 0) {
            panel->gameObject().SetActive(false);
            co_return;
        }
        panel->alpha = std::clamp(panel->alpha - kFadeOutSpeed * engine::Time::deltaTime, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
}

// The sign-in and report results may arrive after the menu is gone: they read the records anew.
void ReportThenShowLeaderboard() {
    engine::GameServices& games = engine::Services::Games();
    const std::string board =
        MasterManager::instance ? MasterManager::instance->leaderboardId : std::string();
    const int highScore = SaveLoadManager::instance ? SaveLoadManager::instance->playerData.highScore : 0;
    // The leaderboard opens whether or not the report succeeded. The board's id is captured by
    // copy because the callback may run after this function has returned.
    games.ReportScore(board, highScore, [board](bool) { engine::Services::Games().ShowLeaderboard(board); });
}
}  // namespace

// Gives the fade routines the names under which Fade starts and stops them. A new panel needs both
// of its routines here, spelled exactly as in the call to Fade.
const engine::MethodTable& MainMenuManager::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("FadeInAchievementCanvas", &MainMenuManager::FadeInAchievementCanvas)
            .Add("FadeOutAchievementCanvas", &MainMenuManager::FadeOutAchievementCanvas)
            .Add("FadeInAchievementCardReward", &MainMenuManager::FadeInAchievementCardReward)
            .Add("FadeOutAchievementCardReward", &MainMenuManager::FadeOutAchievementCardReward)
            .Add("FadeInSettings", &MainMenuManager::FadeInSettings)
            .Add("FadeOutSettings", &MainMenuManager::FadeOutSettings)
            .Add("FadeInRateUs", &MainMenuManager::FadeInRateUs)
            .Add("FadeOutRateUs", &MainMenuManager::FadeOutRateUs);
    return table;
}

void MainMenuManager::Awake() {
    instance = this;
    // With a LanguageManager and the text fields present this needs the MasterManager too, since
    // GetDailyChallengeString throws without it.
    SetDailyChallengeTexts();
}

void MainMenuManager::Start() {
    CheckAchievements();
    UpdateUpgradeNotification();

    engine::GameServices& games = engine::Services::Games();
    games.Activate();

    const std::optional<std::string>& language = Saves().settingsSaveData.languageString;
    const auto& names = LanguageManager::languageNames;
    // Shows the saved language in the dropdown. The value is set without notifying, because a
    // notification would count as a choice, and OnLanguageChange restarts the main menu. A saved
    // name that is not in the list leaves the dropdown as it is.
    if (const auto it = std::find(names.begin(), names.end(), language.value_or(""));
        it != names.end() && languageDropdown)
        languageDropdown->SetValueWithoutNotify(static_cast<int>(it - names.begin()));

    // Automatic sign-in is on until it fails once; the failure is stored, so later visits to the
    // menu do not try again.
    if (engine::Prefs::GetInt(AUTO_SIGN_IN_KEY, 1) == 1) {
        games.SignIn([](bool ok) {
            if (!ok) engine::Prefs::SetInt(AUTO_SIGN_IN_KEY, 0);
        });
    }

    const PlayerData& player = Saves().playerData;
    // The press count is the stage of the rating prompt: 0 waits for the first play time, 1 for
    // the second, and from 2 on the player is not asked. OpenRateWindow moves it on by one.
    if ((player.ratePressCount == 0 && player.timeElapsed >= FIRST_RATING_SECONDS) ||
        (player.ratePressCount == 1 && player.timeElapsed >= SECOND_RATING_SECONDS))
        OpenRateWindow();
}

// Any press closes the reward card view.
void MainMenuManager::Update() {
    if (isAchievementRewardScreenVisible && engine::Input::GetMouseButton(0)) OnMenuButtonPressed(3);
}

// The numbers are a contract with the buttons: 0, 2 and 4 open a panel and 1, 3 and 5 close the
// same one, 6 prepares the deck menu and 9 shows the leaderboard. Other numbers do nothing.
void MainMenuManager::OnMenuButtonPressed(int option) {
    switch (option) {
        case 0:
            Fade("FadeInAchievementCanvas", "FadeOutAchievementCanvas");
            if (achievementNotificationIcon) achievementNotificationIcon->SetActive(false);
            break;
        case 1:
            Fade("FadeOutAchievementCanvas", "FadeInAchievementCanvas");
            break;
        case 2:
            Fade("FadeInAchievementCardReward", "FadeOutAchievementCardReward");
            break;
        case 3:
            Fade("FadeOutAchievementCardReward", "FadeInAchievementCardReward");
            break;
        case 4:
            Fade("FadeInSettings", "FadeOutSettings");
            break;
        case 5:
            Fade("FadeOutSettings", "FadeInSettings");
            break;
        case 6: {
            // The deck menu opens on the class of the saved game. A stored value that is neither
            // paladin nor warlock falls back to the warrior tab.
            const int playerClass = Saves().gameData.playerClass;
            if (playerClass == Stored(PlayerClass::PALADIN)) {
                PaladinTabPressed();
            } else if (playerClass == Stored(PlayerClass::WARLOCK)) {
                WarlockTabPressed();
            } else {
                WarriorTabPressed();
            }
            if (DeckMenuManager* grid = deckMenu.get()) grid->UpdateUgradePointsText();
            break;
        }
        case 9:
            ShowLeaderboard();
            break;
        default:
            break;
    }
}

void MainMenuManager::ShowLeaderboard() {
    engine::GameServices& games = engine::Services::Games();
    if (games.IsSignedIn()) {
        ReportThenShowLeaderboard();
        return;
    }
    // Signing in is asynchronous, so the rest waits for its answer; a failed sign-in shows
    // nothing.
    games.SignIn([](bool ok) {
        if (ok) ReportThenShowLeaderboard();
    });
}

void MainMenuManager::OnStartPressed() {
    // With the difficulty locked there is nothing left to choose, so the run starts without the
    // character selection.
    if (Saves().gameData.difficultyLocked) {
        StartGame();
    } else if (characterSelectionManager) {
        characterSelectionManager->Open();
    }
}

void MainMenuManager::StartGame() {
    MasterManager* master = MasterManager::instance.get();
    // Checked before anything is changed, so a failed start leaves the saves and the menu
    // untouched.
    if (!master) throw std::logic_error("MainMenuManager: a run needs the MasterManager");
    master->score = 0;
    master->highScoreAchieved = false;
    master->unlockedNewDifficulty = false;
    if (eyeAnimator) eyeAnimator->SetTrigger("RedEyes");
    master->startingTime = engine::Time::time;
    SaveLoadManager& saves = Saves();
    // A tutorial state above zero goes back to 0 for the new run, and is written only when it
    // really changes.
    if (saves.tutorialState > 0) {
        saves.tutorialState = 0;
        saves.SaveTutorialState();
    }
    // Comes last, so that the score, the flags, the starting time and the tutorial state are in
    // place before the map begins.
    master->StartMap();
}

void MainMenuManager::OnLanguageChange(int option) {
    SaveLoadManager& saves = Saves();
    const auto& names = LanguageManager::languageNames;
    // An option outside the list keeps the former language, but the steps below still run.
    if (option >= 0 && option < static_cast<int>(names.size()))
        saves.settingsSaveData.languageString = std::string(names[static_cast<size_t>(option)]);
    saves.SaveSettingsData();
    if (LanguageManager* language = LanguageManager::instance.get())
        language->InitializeLanguage(saves.settingsSaveData.languageString.value_or(""));
    // The reload below rebuilds the table from the store: progress not yet stored would be lost.
    saves.SaveAchievementData();
    saves.LoadAchievementData();
    // Runs after InitializeLanguage, so that the deck is set up under the new language, and before
    // the menu that reads it is started again.
    Deck::ForceInitialize();
    if (MasterManager* master = MasterManager::instance.get()) master->StartMainMenu();
}

void MainMenuManager::WarriorTabPressed() {
    PressTab(PlayerClass::WARRIOR);
}
void MainMenuManager::WarlockTabPressed() {
    PressTab(PlayerClass::WARLOCK);
}
void MainMenuManager::PaladinTabPressed() {
    PressTab(PlayerClass::PALADIN);
}

// Marks one tab as active and the others as available, then fills the grid for that class. Missing
// widgets are skipped one by one, so a partly wired menu still works.
void MainMenuManager::PressTab(PlayerClass pressed) {
    activeClassTab = pressed;
    struct Tab {
        PlayerClass playerClass;
        engine::Button* button;
        engine::Image* image;
        engine::Text* text;
    };
    const std::array<Tab, 3> tabs = {
        Tab{PlayerClass::WARRIOR, warriorButton.get(), warriorTab.get(), warriorText.get()},
        Tab{PlayerClass::WARLOCK, warlockButton.get(), warlockTab.get(), warlockText.get()},
        Tab{PlayerClass::PALADIN, paladinButton.get(), paladinTab.get(), paladinText.get()}};
    for (const Tab& tab : tabs) {
        const bool active = tab.playerClass == pressed;
        // The active tab cannot be pressed again, which also avoids filling the grid twice for the
        // same class.
        if (tab.button) tab.button->interactable = !active;
        if (tab.image) tab.image->color = active ? kTabOn : kTabImageOff;
        if (tab.text) tab.text->color = active ? kTabOn : kTabTextOff;
        // The last sibling is drawn on top, so the active tab overlaps its neighbours.
        if (active && tab.image) tab.image->gameObject().SetAsLastSibling();
    }
    if (DeckMenuManager* grid = deckMenu.get()) grid->InitializeAll(pressed);
}

// Counts the rewards still to be collected: achievements that are complete while their card is
// locked. A card missing from the dictionary is not counted.
void MainMenuManager::CheckAchievements() {
    const Achievements& achievements = Achievements::Current();
    int count = 0;
    // The two lists are paired by index, and the shorter one sets the limit: 5 names with 4 cards
    // give 4 pairs.
    const size_t n = std::min(achievementNames.size(), rewardCardNames.size());
    for (size_t i = 0; i < n; ++i) {
        if (!achievements.IsComplete(achievementNames[i])) continue;
        const auto card = Deck::cardDataDictionary.find(rewardCardNames[i]);
        if (card != Deck::cardDataDictionary.end() && !card->second->isUnlocked) ++count;
    }
    // With nothing to collect the icon is left as it was, not hidden.
    if (count <= 0) return;
    if (achievementNotificationIcon) achievementNotificationIcon->SetActive(true);
    if (achievementNotificationText) achievementNotificationText->text = std::to_string(count);
}

void MainMenuManager::UpdateUpgradeNotification() {
    const int points = Saves().playerData.availableUpgradePoints;
    if (points <= 0) {
        if (upgradeNotificationIcon) upgradeNotificationIcon->SetActive(false);
        return;
    }
    if (upgradeNotificationIcon) upgradeNotificationIcon->SetActive(true);
    // From UPGRADE_BADGE_LIMIT points on the badge reads 99, whatever the real count.
    if (upgradeNotificationText)
        upgradeNotificationText->text = points >= UPGRADE_BADGE_LIMIT ? "99" : std::to_string(points);
}

void MainMenuManager::SetDailyChallengeTexts() {
    const LanguageManager* language = LanguageManager::instance.get();
    if (!language) return;
    if (dailyChallenge1Text)
        dailyChallenge1Text->text = language->GetTextFromString(GetDailyChallengeString(0));
    if (dailyChallenge2Text)
        dailyChallenge2Text->text = language->GetTextFromString(GetDailyChallengeString(1));
}

std::string MainMenuManager::GetDailyChallengeString(int index) const {
    const MasterManager* master = MasterManager::instance.get();
    if (!master) throw std::logic_error("MainMenuManager: the day's challenges need the MasterManager");
    const int id = master->activeDailyChallengeIds.at(static_cast<size_t>(index));
    // Ids start at 1 and the keys at 0: id 1 gives "confuseChallenge" and id 7
    // "heritageChallenge", while 0 or 8 gives an empty text.
    if (id < 1 || id > static_cast<int>(kChallengeTextKeys.size()) || !LanguageManager::instance) return "";
    return LanguageManager::instance->StaticString(kChallengeTextKeys[static_cast<size_t>(id - 1)]);
}

void MainMenuManager::OpenRateWindow() {
    Fade("FadeInRateUs", "FadeOutRateUs");
    SaveLoadManager& saves = Saves();
    // Counted and saved as soon as the window opens, so closing it without an answer still uses up
    // this stage.
    saves.playerData.ratePressCount += 1;
    saves.SavePlayerData();
}

void MainMenuManager::OnRatePressed(bool yes) {
    if (yes) {
        TransferToStore();
        SaveLoadManager& saves = Saves();
        // Accepting jumps to 2, past both stages that Start tests, so the prompt does not return
        // even if this was the first one.
        saves.playerData.ratePressCount = 2;
        saves.SavePlayerData();
    }
    CloseRateWindow();
}

void MainMenuManager::TransferToStore() {
    std::string address = AndroidRatingURI;
    // The first "{0}" is replaced by the app's identifier: "id={0}" with the identifier "a.b"
    // becomes "id=a.b". An address without the mark is used unchanged.
    if (const size_t at = address.find("{0}"); at != std::string::npos)
        address.replace(at, 3, engine::Device::AppIdentifier());
    if (address.empty()) {
        engine::Log::Warning("Unable to open URL, invalid OS");
        return;
    }
    engine::Device::OpenUrl(address);
}

void MainMenuManager::CloseRateWindow() {
    Fade("FadeOutRateUs", "FadeInRateUs");
}

void MainMenuManager::PlaySound(int option) {
    Sound::Current().PlayOption(option);
}

void MainMenuManager::Fade(const char* routine, const char* opposite) {
    // The opposite fade has to stop first; otherwise both would change the same alpha in every
    // frame, and the fade out could switch off a panel that is being opened.
    StopRoutine(opposite);
    StartRoutine(routine);
}

engine::Routine MainMenuManager::FadeInAchievementCanvas() {
    return FadeInPanel(achievementCanvasGroup);
}
engine::Routine MainMenuManager::FadeOutAchievementCanvas() {
    return FadeOutPanel(achievementCanvasGroup);
}
engine::Routine MainMenuManager::FadeInAchievementCardReward() {
    // This method is no coroutine itself: the flag and the card are set when it is called, before
    // the first step of the fade. If the reward card is unknown, the panel still opens with the
    // picker unchanged.
    isAchievementRewardScreenVisible = true;
    if (const auto card = Deck::cardsDictionary.find(rewardCardName);
        cardPicker && card != Deck::cardsDictionary.end())
        cardPicker->Initialize(card->second, 0, true, 0);
    return FadeInPanel(achievementCardReward);
}
engine::Routine MainMenuManager::FadeOutAchievementCardReward() {
    // Cleared as the fade out begins, not at its end, so that Update does not ask for the closing
    // again while a press is held.
    isAchievementRewardScreenVisible = false;
    return FadeOutPanel(achievementCardReward);
}
engine::Routine MainMenuManager::FadeInSettings() {
    return FadeInPanel(settingsCanvasGroup);
}
engine::Routine MainMenuManager::FadeOutSettings() {
    return FadeOutPanel(settingsCanvasGroup);
}
engine::Routine MainMenuManager::FadeInRateUs() {
    return FadeInPanel(rateUsCg);
}
engine::Routine MainMenuManager::FadeOutRateUs() {
    return FadeOutPanel(rateUsCg);
}

}  // namespace mb
