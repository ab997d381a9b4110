// The event screen drawn offscreen through the application's own loop: the title, the story
// panel and three choices, one of them greyed. The picture is written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps it); a few of its pixels are checked here.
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
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "run/EventManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

constexpr int kFrames = 240;

// Takes a fresh run with 30 gold from the menu to the map, then to an event screen that shows
// the blind beggar. Only the last frames are drawn.
class EventDirector : public engine::Component {
    ENGINE_COMPONENT(EventDirector)
public:
    int phase = 0;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        const bool settled = master && !master->isLoading && master->lockCount == 0 &&
                             master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
        if (!settled) return;
        if (phase == 0 && master->currentState == MasterManager::State::MAINMENU) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = run.currentHp = 75;
            run.gold = 30;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>(10, "Slash");
            run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
            master->StartMap();
            phase = 1;
        } else if (phase == 1 && master->currentState == MasterManager::State::MAP) {
            master->StartEvent();
            phase = 2;
        } else if (phase == 2 && EventManager::instance) {
            EventManager::instance->currentEventData = EventManager::eventDictionary.at("BlindMan");
            EventManager::instance->StartEvent(true);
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

class EventScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
};
}  // namespace

TEST_F(EventScreenshot, TheScreenShowsTheStoryPanelAndItsChoices) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-event-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    const fs::path picture = fs::path(keep ? keep : dir.string()) / "event-screen.png";
    engine::AppOptions options;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 5;
    options.dataDir = (dir / "data").string();
    options.contentDir = MARROWBECK_CONTENT_DIR;
    options.screenshot = picture.string();
    const int code = engine::Application::Run(options, [](std::string& error) {
        if (!BootGame(error)) return false;
        auto* director = engine::GameObject::Create("EventDirector")->AddComponent<EventDirector>();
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
    EXPECT_EQ(argb->w, 1280);
    // The story panel's colour near its left edge, inside its border, right of the player.
    const Rgb panel = PixelAt(argb, 440, 720 - 240);
    EXPECT_NEAR(panel.r, 0x2b, 14);
    EXPECT_NEAR(panel.b, 0x36, 14);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}
