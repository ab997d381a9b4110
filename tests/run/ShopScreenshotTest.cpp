// The shop and the opened chest drawn offscreen through the application's own loop. The pictures
// are written for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps them); a few of their
// pixels are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Seams.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameBoot.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/TreasureManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

// Takes a fresh run with 150 gold from the menu to the map, then into the site; in the treasure
// room it taps the chest once it opens. Only the last frames are drawn.
class SiteDirector : public engine::Component {
    ENGINE_COMPONENT(SiteDirector)
public:
    bool treasure = false;
    int frames = 0;
    int phase = 0;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= frames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        const bool settled = master && !master->isLoading && master->lockCount == 0 &&
                             master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
        if (!settled) return;
        if (phase == 0 && master->currentState == MasterManager::State::MAINMENU) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = run.currentHp = 75;
            run.gold = 150;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>(10, "Slash");
            run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
            master->StartMap();
            phase = 1;
        } else if (phase == 1 && master->currentState == MasterManager::State::MAP) {
            if (treasure)
                master->StartTreasure();
            else
                master->StartShop();
            phase = 2;
        } else if (phase == 2 && treasure && TreasureManager::instance &&
                   TreasureManager::instance->isClickable) {
            engine::Input::QueuePointerMove(
                engine::UiSystem::ScreenCenterOf(TreasureManager::instance->gameObject()));
            engine::Input::QueueButton(0, true);
            engine::Input::QueueButton(0, false);
            phase = 3;
        }
    }
};

struct Rgb {
    int r, g, b;
};

Rgb PixelAt(const SDL_Surface* argb, int x, int yFromBottom) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      (argb->h - 1 - yFromBottom) * argb->pitch);
    const Uint32 p = row[x];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff)};
}

class SiteScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }

    // Draws the site and checks the panel colour at a point given in reference pixels.
    static void Take(bool treasure, int frames, const std::string& file, engine::Vec2 panelPoint) {
        engine::Device::SetSystemLanguageOverride("english");
        const fs::path dir = fs::temp_directory_path() / ("marrowbeck-" + file + std::to_string(::getpid()));
        fs::create_directories(dir);
        const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
        const fs::path picture = fs::path(keep ? keep : dir.string()) / (file + ".png");
        engine::AppOptions options;
        options.headless = true;
        options.frames = frames;
        options.seed = 5;
        options.dataDir = (dir / "data").string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        const int code = engine::Application::Run(options, [treasure, frames](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("SiteDirector")->AddComponent<SiteDirector>();
            director->treasure = treasure;
            director->frames = frames;
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        ASSERT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(argb, nullptr);
        ASSERT_EQ(argb->w, 1280);
        const float scale = 1280.0f / 1920;
        const Rgb panel =
            PixelAt(argb, static_cast<int>(panelPoint.x * scale), static_cast<int>(panelPoint.y * scale));
        EXPECT_NEAR(panel.r, 0x2b, 14);
        EXPECT_NEAR(panel.b, 0x36, 14);
        SDL_FreeSurface(argb);
        if (!keep) fs::remove_all(dir);
    }
};
}  // namespace

// Inside the middle relic slot's panel, above its icon.
TEST_F(SiteScreenshot, TheShopShowsItsShelfAndRelicSlots) {
    Take(false, 260, "shop-screen", {1110, 350});
}

// The opened chest under the loot popup: a point of the popup's panel left of its slots.
TEST_F(SiteScreenshot, TheOpenedChestShowsItsLoot) {
    Take(true, 420, "treasure-screen", {600, 540});
}
