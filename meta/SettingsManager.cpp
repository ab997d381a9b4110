/*
 * Runs the settings screen: it shows the saved options as switch pictures, flips and saves them on
 * a press, and also serves the level display, the retire dialog and the community link. A switch
 * press goes through SettingMenuAction, where Toggle changes the picture and returns the new
 * state, which is stored, announced to the manager concerned where there is one, and saved. The
 * same presses feed three counters that recognise a hidden sequence ending in ExportSaveData.
 */
#include "meta/SettingsManager.hpp"

#include "combat/PlayerManager.hpp"
#include "core/CameraManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/SaveRecords.hpp"
#include "core/SoundManager.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "meta/GameOverManager.hpp"

namespace mb {
namespace {
// The settings store "off" as 1 and "on" as 0.
constexpr int kOff = 1;
constexpr int kOn = 0;

int OptionValue(bool on) {
    return on ? kOn : kOff;
}
}  // namespace

const engine::MethodTable& SettingsManager::Methods() const {
    // Built once, on the first call, on top of the base component's entries. The strings are the
    // names used to call these methods, so renaming a method must keep or update its string.
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods())
            .Add("SettingMenuAction", &SettingsManager::SettingMenuAction)
            .Add("OnRetireButtonPress", &SettingsManager::OnRetireButtonPress)
            .Add("OnRetireDialogResult", &SettingsManager::OnRetireDialogResult)
            .Add("OnDiscordPressed", &SettingsManager::OnDiscordPressed);
    return table;
}

std::string SettingsManager::VersionText() {
    return "marrowbeck_v" + engine::Device::AppVersion() + "b212";
}

void SettingsManager::Start() {
    const SettingsSaveData& settings = SaveLoadManager::Get().settingsSaveData;
    // Only the off picture is ever set, so the images must start out with the on picture. Fast
    // mode is a plain bool, hence its negation below instead of a comparison with kOff.
    const auto showOff = [this](const engine::Ref<engine::Image>& image, bool off) {
        if (off && image) image->sprite = switchOff;
    };
    showOff(soundSwitchImage, settings.soundOption == kOff);
    showOff(musicSwitchImage, settings.musicOption == kOff);
    showOff(cameraShakeSwitchImage, settings.cameraShakeOption == kOff);
    showOff(fastModeSwitchImage, !settings.fastMode);
    if (versionText) versionText->text = VersionText();
    if (uniqueId) uniqueId->text = engine::Device::DeviceId();
}

// Every showing starts the hidden sequence over.
void SettingsManager::OnEnable() {
    secretCount1 = secretCount2 = secretCount3 = 0;
    RefreshLevelPanel();
}

void SettingsManager::RefreshLevelPanel() {
    if (!levelText) return;
    PlayerData& player = SaveLoadManager::Get().playerData;
    const int level = player.GetLevel();
    const int xp = player.GetCurrentXp();
    const int required = GameOverManager::GetRequiredXp(level);
    levelText->text = std::to_string(level);
    if (currentXpText) currentXpText->text = std::to_string(xp);
    if (totalXpText) totalXpText->text = std::to_string(required);
    // The bar shows progress within the level: 30 of 120 experience gives 0.25.
    if (xpFill) xpFill->fillAmount = static_cast<float>(xp) / static_cast<float>(required);
}

bool SettingsManager::Toggle(const engine::Ref<engine::Image>& image, bool wasOn) const {
    // Without an image, or with two identical pictures, the picture cannot tell the state, so the
    // stored value is inverted. Otherwise the picture decides and wasOn is ignored.
    if (!image || switchOn == switchOff) return !wasOn;
    const bool nowOn = image->sprite == switchOff;
    image->sprite = nowOn ? switchOn : switchOff;
    return nowOn;
}

void SettingsManager::SettingMenuAction(int option) {
    SaveLoadManager& saves = SaveLoadManager::Get();
    SettingsSaveData& settings = saves.settingsSaveData;
    constexpr int N = SECRET_PRESSES;
    switch (option) {
        case SOUND:
            // The sequence is N presses of sound, then N of music, then N of camera shake. If N
            // were 2, the sixth press would export. A wrong count or order clears the progress;
            // fast mode leaves it alone.
            secretCount1 = secretCount1 == N ? 0 : secretCount1 + 1;
            secretCount2 = secretCount3 = 0;
            settings.soundOption = OptionValue(Toggle(soundSwitchImage, settings.soundOption != kOff));
            break;
        case MUSIC:
            ++secretCount2;
            secretCount3 = 0;
            if (secretCount2 > N || secretCount1 != N) secretCount1 = secretCount2 = 0;
            settings.musicOption = OptionValue(Toggle(musicSwitchImage, settings.musicOption != kOff));
            // The call carries no value, so the new option has to be stored first.
            if (SoundManager* sound = SoundManager::instance.get()) sound->UpdateMusicOnOff();
            break;
        case CAMERA_SHAKE:
            ++secretCount3;
            if (secretCount3 > N || secretCount2 != N) {
                secretCount1 = secretCount2 = secretCount3 = 0;
            } else if (secretCount3 == N) {
                // The export deactivates this object, but the case runs on, so the switch still
                // flips and is saved.
                ExportSaveData();
            }
            settings.cameraShakeOption =
                OptionValue(Toggle(cameraShakeSwitchImage, settings.cameraShakeOption != kOff));
            if (CameraManager* camera = CameraManager::instance.get()) camera->ScreenShakeOnOff();
            break;
        case FAST_MODE:
            settings.fastMode = Toggle(fastModeSwitchImage, settings.fastMode);
            break;
        default:
            break;
    }
    saves.SaveSettingsData();
}

void SettingsManager::ExportSaveData() {
    engine::Device::SetClipboard(CustomData::FromStore().ToIndentedJson());
    // The next showing runs OnEnable, which clears the counters.
    gameObject().SetActive(false);
}

void SettingsManager::OnRetireButtonPress() {
    if (retireCheckWindow) retireCheckWindow->SetActive(true);
}

// The death leads through game over, where the run's experience is granted.
void SettingsManager::OnRetireDialogResult(bool result) {
    if (retireCheckWindow) retireCheckWindow->SetActive(false);
    if (!result) return;
    // Where no player exists, a confirmed retirement only closes the dialog.
    if (PlayerManager* player = PlayerManager::instance.get()) player->Die(0);
}

void SettingsManager::OnDiscordPressed() {
    engine::Device::OpenUrl(communityAddress);
}

}  // namespace mb
