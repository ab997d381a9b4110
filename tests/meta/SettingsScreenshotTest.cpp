// Both settings panels drawn offscreen on a phone-shaped window through the application's own
// loop: the main menu's and the map's. The pictures are written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps them); the switch pictures are checked under their centres.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "Seams.hpp"
#include "app/GameBoot.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiSystem.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;
using State = MasterManager::State;

constexpr int kFrames = 220;
constexpr int kWidth = 1280;
constexpr int kHeight = 591;

// Opens the settings panel of the menu, or of the map of a warlock's run; in the last frames it
// notes where the sound and camera-shake switches are drawn.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    bool onMap = false;
    bool started = false;
    bool pressed = false;
    long long nextTry = 0;
    std::function<void()> render;
    static inline engine::Vec2 sound;
    static inline engine::Vec2 shake;

    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        if (!master || master->isLoading || master->lockCount > 0) return;
        if (onMap && !started && master->currentState == State::MAINMENU) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.playerClass = 1;
            run.maxEnergy = 3;
            run.maxHp = run.currentHp = 60;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            PlayerData& player = SaveLoadManager::Get().playerData;
            player.warlockLevel = 4;
            player.warlockCurrentXp = 300;
            master->StartMap();
            started = true;
            return;
        }
        const State wanted = onMap ? State::MAP : State::MAINMENU;
        if (!pressed && master->currentState == wanted && engine::Time::frameCount >= nextTry) {
            // The fade gives the pointer back a frame after the lock: a press it still covers is
            // tried again.
            pressed = engine::UiSystem::Press(onMap ? "MapMenuButton" : "SettingsButton");
            nextTry = engine::Time::frameCount + 10;
        }
        if (engine::Time::frameCount == kFrames - 2) {
            for (auto [name, at] :
                 {std::pair{"SoundSwitch", &sound}, std::pair{"CameraShakeSwitch", &shake}}) {
                engine::GameObject* object = engine::UiSystem::FindByName(name);
                *at = object ? engine::UiSystem::ScreenCenterOf(*object) : engine::Vec2{-1, -1};
            }
        }
    }
};

struct Rgb {
    int r, g, b;
};

class SettingsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        dir = fs::temp_directory_path() / ("marrowbeck-settings-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    }
    void TearDown() override {
        if (argb) SDL_FreeSurface(argb);
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        if (!keep) fs::remove_all(dir);
    }

    void Take(const std::string& name, bool onMap) {
        const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
        engine::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 3;
        options.dataDir = (dir / ("data-" + name)).string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        options.backend.width = kWidth;
        options.backend.height = kHeight;
        Director::sound = Director::shake = {-1, -1};
        const int code = engine::Application::Run(options, [onMap](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
            director->onMap = onMap;
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        ASSERT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(argb->w, kWidth);
        ASSERT_EQ(argb->h, kHeight);
    }

    // The switch's track a little above its centre, clear of its knob and mark: green when on.
    Rgb TrackOf(engine::Vec2 centre) const {
        const int x = static_cast<int>(centre.x);
        const int y = argb->h - 1 - (static_cast<int>(centre.y) + 12);
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        const Uint32 p = row[x];
        return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                   static_cast<int>(p & 0xff)};
    }
    static bool Green(Rgb p) { return p.g > 170 && p.r < 140 && p.b < 140; }

    fs::path dir;
    const char* keep = nullptr;
    SDL_Surface* argb = nullptr;
};

// A fresh store: sound on, camera shake off.
TEST_F(SettingsScreenshot, TheMenusPanelShowsItsSwitchesOnAndOff) {
    Take("settings-menu.png", false);
    ASSERT_GE(Director::sound.x, 0);
    EXPECT_TRUE(Green(TrackOf(Director::sound)));
    EXPECT_FALSE(Green(TrackOf(Director::shake)));
}

TEST_F(SettingsScreenshot, TheMapsPanelShowsItsSwitchesOnAndOff) {
    Take("settings-map.png", true);
    ASSERT_GE(Director::sound.x, 0);
    EXPECT_TRUE(Green(TrackOf(Director::sound)));
    EXPECT_FALSE(Green(TrackOf(Director::shake)));
}

}  // namespace
