// The settings panel on the main menu and on the map: its switches saved at every press and
// applied, the level panel, the version line, the community page and the hidden export sequence.
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.hpp"
#include "combat/BoardManager.hpp"
#include "core/CameraManager.hpp"
#include "core/IconArt.hpp"
#include "core/SoundManager.hpp"
#include "engine/Json.hpp"
#include "engine/Prefs.hpp"
#include "engine/media/CameraNoise.hpp"
#include "engine/ui/Image.hpp"
#include "meta/SettingsManager.hpp"
#include "run/MapScreen.hpp"

namespace mb::test {
namespace {

class SettingsPanelTest : public MenuTest {
protected:
    void OpenMenuSettings(TestGame& game) {
        ReachMenu(game);
        ASSERT_TRUE(game.Press("SettingsButton"));
        ASSERT_TRUE(game.RunUntil([] { return Panel() && Panel()->gameObject().activeInHierarchy(); }, 120));
        game.RunFrames(1);  // the panel's first run sets the pictures
    }
    static SettingsManager* Panel() {
        const MainMenuManager* menu = MainMenuManager::instance.get();
        if (!menu || !menu->settingsCanvasGroup) return nullptr;
        return menu->settingsCanvasGroup->gameObject().GetComponent<SettingsManager>();
    }
    static SettingsSaveData Stored() {
        return SettingsSaveData::FromJson(*engine::ParseJson(engine::Prefs::GetString("settingsData")));
    }
    static bool ShowsOn(const engine::Ref<engine::Image>& image) {
        return image->sprite == IconArt::Find("UI", "SwitchOn");
    }
};

// Each switch flips its picture and its setting and saves; a second press restores both.
TEST_F(SettingsPanelTest, EachSwitchIsSavedAtEveryPressAndASecondPressRestoresIt) {
    struct Case {
        const char* button;
        engine::Ref<engine::Image> SettingsManager::*image;
        std::function<bool(const SettingsSaveData&)> on;
        bool freshOn;
    };
    const Case cases[] = {
        {"SoundSwitch", &SettingsManager::soundSwitchImage, [](auto& s) { return s.soundOption == 0; }, true},
        {"MusicSwitch", &SettingsManager::musicSwitchImage, [](auto& s) { return s.musicOption == 0; }, true},
        {"CameraShakeSwitch", &SettingsManager::cameraShakeSwitchImage,
         [](auto& s) { return s.cameraShakeOption == 0; }, false},
        {"FastModeSwitch", &SettingsManager::fastModeSwitchImage, [](auto& s) { return s.fastMode; }, false},
    };
    TestGame game;
    OpenMenuSettings(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const engine::Ref<engine::Image>& image = Panel()->*c.image;
        EXPECT_EQ(ShowsOn(image), c.freshOn);
        for (const bool on : {!c.freshOn, c.freshOn}) {
            engine::Prefs::DeleteKey("settingsData");
            ASSERT_TRUE(game.Press(c.button));
            EXPECT_EQ(ShowsOn(image), on);
            EXPECT_EQ(c.on(Saves().settingsSaveData), on);
            EXPECT_EQ(c.on(Stored()), on);
        }
    }
    EXPECT_EQ(Stored(), Saves().settingsSaveData);
}

// The panel's first run shows every setting that is off with the off picture.
TEST_F(SettingsPanelTest, ThePanelOpensShowingTheLiveSettings) {
    TestGame game;
    ReachMenu(game);
    Saves().settingsSaveData = SettingsSaveData(1, 0, 0, true);
    OpenMenuSettings(game);
    EXPECT_FALSE(ShowsOn(Panel()->soundSwitchImage));
    EXPECT_TRUE(ShowsOn(Panel()->musicSwitchImage));
    EXPECT_TRUE(ShowsOn(Panel()->cameraShakeSwitchImage));
    EXPECT_TRUE(ShowsOn(Panel()->fastModeSwitchImage));
}

// Music and camera shake take effect at once; fast mode is what the fight's waits read.
TEST_F(SettingsPanelTest, MusicShakeAndFastModeApplyAtOnce) {
    TestGame game;
    ReachMenu(game);
    BuildCameraRig();
    OpenMenuSettings(game);
    const engine::AudioSource& music = *SoundManager::instance->musicSource;
    const engine::CameraNoise& noise = *CameraManager::instance->virtualCameraNoise;
    ASSERT_FALSE(music.mute());
    ASSERT_EQ(noise.profile, nullptr) << "a fresh store has camera shake off";
    ASSERT_FALSE(BoardManager::FastMode());

    ASSERT_TRUE(game.Press("MusicSwitch"));
    EXPECT_TRUE(music.mute());
    ASSERT_TRUE(game.Press("CameraShakeSwitch"));
    EXPECT_NE(noise.profile, nullptr);
    ASSERT_TRUE(game.Press("FastModeSwitch"));
    EXPECT_TRUE(BoardManager::FastMode());

    ASSERT_TRUE(game.Press("MusicSwitch"));
    EXPECT_FALSE(music.mute());
    ASSERT_TRUE(game.Press("CameraShakeSwitch"));
    EXPECT_EQ(noise.profile, nullptr);
}

TEST_F(SettingsPanelTest, TheMenuPanelShowsTheVersionTheDeviceAndTheCommunityPageButNoRetire) {
    std::vector<std::string> opened;
    engine::Device::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    TestGame game;
    OpenMenuSettings(game);
    EXPECT_EQ(Panel()->versionText->text, "marrowbeck_v" + engine::Device::AppVersion() + "b212");
    EXPECT_EQ(Panel()->uniqueId->text, engine::Device::DeviceId());
    EXPECT_EQ(engine::UiSystem::FindByName("RetireButton"), nullptr);
    ASSERT_TRUE(game.Press("CommunityButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://community.marrowbeck.example/chat"});
    engine::Device::SetUrlOpener(nullptr);

    ASSERT_TRUE(game.Press("SettingsCloseButton"));
    EXPECT_TRUE(game.RunUntil([] { return !Panel()->gameObject().activeInHierarchy(); }, 120));
}

// The four stored texts, each as an escaped string, indented, on the clipboard; an absent key
// gives an empty text. The panel hides itself and the last press still counts as a press.
TEST_F(SettingsPanelTest, FourPressesOfSoundMusicAndShakeCopyTheStoredRecords) {
    TestGame game;
    OpenMenuSettings(game);
    engine::Prefs::SetString("gameData", R"({"gold":7})");
    engine::Prefs::SetString("playerData", R"({"level":2})");
    engine::Prefs::DeleteKey("achievementData");
    engine::Prefs::SetString("ownedCardsData", R"({"cardDataList":[]})");
    engine::Device::SetClipboard("");
    for (const char* button : {"SoundSwitch", "MusicSwitch", "CameraShakeSwitch"})
        for (int i = 0; i < SettingsManager::SECRET_PRESSES; ++i)
            ASSERT_TRUE(game.Press(button)) << button << " " << i;
    EXPECT_EQ(engine::Device::GetClipboard(),
              "{\n"
              "    \"gameDataJson\": \"{\\\"gold\\\":7}\",\n"
              "    \"playerDataJson\": \"{\\\"level\\\":2}\",\n"
              "    \"achievementDataJson\": \"\",\n"
              "    \"cardDataJson\": \"{\\\"cardDataList\\\":[]}\"\n"
              "}");
    EXPECT_FALSE(Panel()->gameObject().activeSelf());
    EXPECT_EQ(Saves().settingsSaveData.cameraShakeOption, 1) << "four presses from off end off";
    EXPECT_EQ(Stored(), Saves().settingsSaveData);
}

// Which press orders export: S sound, M music, C camera shake, F fast mode, H the panel hidden
// and shown again.
TEST_F(SettingsPanelTest, OnlyAnUnbrokenSequenceExports) {
    struct Case {
        const char* presses;
        bool exports;
    };
    const Case cases[] = {
        {"SSSSMMMMCCCC", true},      {"SSFSSMMFMMCCFCC", true},  // fast mode touches no counter
        {"SSSSSMMMMCCCC", false},                                // a fifth sound press starts the count over
        {"SSSSSSSSSMMMMCCCC", true},                             // ... so four fresh ones are needed
        {"SSSSMMMCCCC", false},                                  // too few music presses
        {"SSSSMMMMMCCCC", false},                                // too many
        {"SSSSMMSMMMMCCCC", false},                              // a sound press in the middle
        {"SSSSMMMMCCMCCCC", false},                              // a music press among the shakes
        {"SSSSMMHMMCCCC", false},                                // hiding the panel starts over
        {"SSSSHSSSSMMMMCCCC", true}, {"MMMMSSSSMMMMCCCC", true},
    };
    TestGame game;
    OpenMenuSettings(game);
    SettingsManager& panel = *Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        panel.gameObject().SetActive(false);
        panel.gameObject().SetActive(true);
        engine::Device::SetClipboard("");
        for (const char* p = c.presses; *p; ++p) {
            if (*p == 'H') {
                panel.gameObject().SetActive(false);
                panel.gameObject().SetActive(true);
                continue;
            }
            const int option = *p == 'S' ? 0 : *p == 'M' ? 1 : *p == 'C' ? 2 : 3;
            panel.SettingMenuAction(option);
        }
        EXPECT_EQ(!engine::Device::GetClipboard().empty(), c.exports);
        EXPECT_EQ(panel.gameObject().activeSelf(), !c.exports);
    }
}

// The map's panel: the same switches and the level of the run's class, with the retire button.
TEST_F(SettingsPanelTest, TheMapsPanelHoldsTheSwitchesTheRunClassLevelAndRetire) {
    TestGame game;
    ReachMenu(game);
    GameData& run = Saves().gameData;
    run.playerClass = 1;
    run.maxHp = run.currentHp = 60;
    run.maxEnergy = 3;
    run.drawCount = 5;
    run.relicDataList.emplace();
    run.curseDataList.emplace();
    run.mapStateData = MapStateData{40, 41, std::vector<int>{}};
    PlayerData& player = Saves().playerData;
    player.warlockLevel = 3;
    player.warlockCurrentXp = 120;
    Master().StartMap();
    ASSERT_TRUE(game.RunUntil([] { return Settled(MasterManager::State::MAP) && MapScreen::instance; }));
    game.RunFrames(2);
    ASSERT_TRUE(game.Press("MapMenuButton"));
    ASSERT_TRUE(game.RunUntil([] { return MapScreen::instance->settingsCanvasGroup->alpha >= 1; }, 120));
    const SettingsManager* panel =
        MapScreen::instance->settingsCanvasGroup->gameObject().GetComponent<SettingsManager>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->levelText->text, "3");
    EXPECT_EQ(panel->currentXpText->text, "120");
    EXPECT_EQ(panel->totalXpText->text, "300");
    EXPECT_FLOAT_EQ(panel->xpFill->fillAmount, 0.4f);
    EXPECT_EQ(MapScreen::instance->retireCheckWindow, panel->retireCheckWindow);

    ASSERT_TRUE(game.Press("FastModeSwitch"));
    EXPECT_TRUE(Stored().fastMode);
    ASSERT_TRUE(game.Press("RetireButton"));
    EXPECT_TRUE(panel->retireCheckWindow->activeSelf());
    ASSERT_TRUE(game.Press("RetireNoButton"));
    EXPECT_FALSE(panel->retireCheckWindow->activeSelf());
    ASSERT_TRUE(game.Press("MapSettingsCloseButton"));
    EXPECT_TRUE(game.RunUntil(
        [] { return !MapScreen::instance->settingsCanvasGroup->gameObject().activeSelf(); }, 120));
}

}  // namespace
}  // namespace mb::test
