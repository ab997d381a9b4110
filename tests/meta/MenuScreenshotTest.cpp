// The main menu and the run set-up drawn offscreen on a phone-shaped window, through the
// application's own loop: the pictures are written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps them), and the colour under a few buttons is checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

constexpr int kFrames = 150;
// A phone held sideways: 19.5 by 9.
constexpr int kWidth = 1280;
constexpr int kHeight = 591;

// Waits for the menu, presses the named buttons one after another, and remembers where the
// checked objects sit on the screen in the last frames.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    std::vector<std::string> presses;
    std::vector<std::string> probes;
    // Outlives the run, whose objects are gone when it returns.
    static inline std::vector<engine::Vec2> probed;
    std::function<void()> render;
    size_t pressed = 0;
    long long nextPress = 0;

    void Update() override {
        if (engine::Time::frameCount == 1) {
            PlayerData& player = SaveLoadManager::Get().playerData;
            player.availableUpgradePoints = 3;
            player.warlockHighestDifficultyUnlock = 3;
            player.warlockLevel = 4;
        }
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        const MasterManager* master = MasterManager::instance.get();
        const bool ready = master && master->currentState == MasterManager::State::MAINMENU &&
                           !master->isLoading && master->lockCount == 0;
        if (ready && pressed < presses.size() && engine::Time::frameCount >= nextPress) {
            // The fade gives the pointer back a frame after the lock: a press it still covers is
            // tried again.
            if (engine::UiSystem::Press(presses[pressed])) ++pressed;
            nextPress = engine::Time::frameCount + 10;
        }
        if (engine::Time::frameCount == kFrames - 2) {
            probed.clear();
            for (const std::string& name : probes) {
                engine::GameObject* object = engine::UiSystem::FindByName(name);
                probed.push_back(object ? engine::UiSystem::ScreenCenterOf(*object) : engine::Vec2{-1, -1});
            }
        }
    }
};

struct Rgb {
    int r, g, b;
};

struct Shot {
    SDL_Surface* argb = nullptr;
    std::vector<engine::Vec2> probed;
    ~Shot() { SDL_FreeSurface(argb); }
    Rgb At(engine::Vec2 screen) const {
        const int x = static_cast<int>(screen.x);
        const int y = argb->h - 1 - static_cast<int>(screen.y);
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        const Uint32 p = row[x];
        return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                   static_cast<int>(p & 0xff)};
    }
};

class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        dir = fs::temp_directory_path() / ("marrowbeck-menu-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    }
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        if (!keep) fs::remove_all(dir);
    }

    // Runs a fresh game to the last frame after the presses and reads the picture back.
    void Take(const std::string& name, std::vector<std::string> presses, std::vector<std::string> probes,
              Shot& shot) {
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
        Director::probed.clear();
        const int code = engine::Application::Run(options, [&](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
            director->presses = std::move(presses);
            director->probes = std::move(probes);
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        shot.probed = Director::probed;
        ASSERT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        shot.argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot.argb->w, kWidth);
        ASSERT_EQ(shot.argb->h, kHeight);
    }

    fs::path dir;
    const char* keep = nullptr;
};
}  // namespace

constexpr Rgb kStartRed{0x8e, 0x3b, 0x33};

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(MenuScreenshot, TheMenuShowsItsColumnTheDailyRulesAndTheUpgradeBadge) {
    Shot shot;
    Take("menu.png", {}, {"StartButton", "UpgradeNotification"}, shot);
    ASSERT_EQ(shot.probed.size(), 2u);
    // Left of the caption, the start button's own red; the badge in gold.
    EXPECT_TRUE(Near(shot.At(shot.probed[0] + engine::Vec2{-110, 0}), kStartRed, 12));
    const Rgb badge = shot.At(shot.probed[1] + engine::Vec2{0, 12});
    EXPECT_GT(badge.r, 180);
    EXPECT_GT(badge.g, 130);
    EXPECT_LT(badge.b, 110);
}

TEST_F(MenuScreenshot, TheSetUpCoversTheMenuWithClassesAndDifficulty) {
    Shot shot;
    Take("setup-classes.png", {"StartButton", "ClassicModeButton", "WarlockClassButton"},
         {"StartButton", "BeginRunButton"}, shot);
    ASSERT_EQ(shot.probed.size(), 2u);
    // The set-up's begin button is up, and the dimmed menu's start button no longer shows its red.
    EXPECT_TRUE(Near(shot.At(shot.probed[1] + engine::Vec2{-70, 0}), kStartRed, 12));
    EXPECT_FALSE(Near(shot.At(shot.probed[0] + engine::Vec2{-110, 0}), kStartRed, 30));
}
