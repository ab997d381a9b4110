#pragma once
// SettingsManager: the controller of a settings panel, on the object that is shown and hidden with
// it (the main menu's panel and the map's). Four switches written into the settings record and
// saved at every press, the level and experience of the run record's class, the version line and
// device id, the community chat page, and the retire question where a run is in progress. Four
// presses each of the sound, music and camera-shake switches, in that order, copy the four stored
// records to the clipboard, for support.
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace mb {

class SettingsManager : public engine::Component {
    ENGINE_COMPONENT(SettingsManager)
public:
    // SettingMenuAction's options.
    static constexpr int SOUND = 0;
    static constexpr int MUSIC = 1;
    static constexpr int CAMERA_SHAKE = 2;
    static constexpr int FAST_MODE = 3;
    // Presses of each switch in the hidden sequence.
    static constexpr int SECRET_PRESSES = 4;

    engine::Ref<engine::Image> soundSwitchImage;
    engine::Ref<engine::Image> musicSwitchImage;
    engine::Ref<engine::Image> cameraShakeSwitchImage;
    engine::Ref<engine::Image> fastModeSwitchImage;
    engine::SpritePtr switchOff;
    engine::SpritePtr switchOn;
    // The experience panel; a panel without levelText has none.
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> currentXpText;
    engine::Ref<engine::Text> totalXpText;
    engine::Ref<engine::Image> xpFill;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> uniqueId;
    engine::Ref<engine::GameObject> retireCheckWindow;
    std::string communityAddress;
    int secretCount1 = 0;
    int secretCount2 = 0;
    int secretCount3 = 0;

    void Start() override;
    void OnEnable() override;
    const engine::MethodTable& Methods() const override;

    // 0 sound, 1 music, 2 camera shake, 3 fast mode; every press saves the settings.
    void SettingMenuAction(int option);
    void OnRetireButtonPress();
    void OnRetireDialogResult(bool result);
    void OnDiscordPressed();

    static std::string VersionText();

private:
    // Shows the switch's other picture; true when it now shows on. A switch without its pictures
    // turns from the setting's value instead.
    bool Toggle(const engine::Ref<engine::Image>& image, bool wasOn) const;
    void ExportSaveData();
    void RefreshLevelPanel();
};

}  // namespace mb
