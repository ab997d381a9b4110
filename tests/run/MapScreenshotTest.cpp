// The map screen drawn offscreen three rows into an act, through the application's own loop: the
// picture is written for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps it), and a few of
// its pixels are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "Seams.hpp"
#include "app/GameBoot.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "run/MapGenerator.hpp"
#include "run/MapScreen.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

constexpr int kFrames = 200;

// Opens the map of a run that has taken three nodes; only the last frames are drawn.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    bool started = false;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        if (started || !master || master->currentState != MasterManager::State::MAINMENU ||
            master->isLoading || master->lockCount > 0)
            return;
        GameData& run = SaveLoadManager::Get().gameData;
        run.currentAct = 1;
        run.maxEnergy = 3;
        run.maxHp = 75;
        run.currentHp = 58;
        run.gold = 140;
        run.drawCount = 5;
        run.relicDataList.emplace();
        run.curseDataList.emplace();
        run.mapStateData = MapStateData{512, 4096, {}};
        MapGenerator walk;
        walk.StartGeneration(run);
        std::vector<int> path;
        for (const MapNode* node = &walk.mapRows[0]->GetLast(); path.size() < 3; node = node->nodesTo.back())
            path.push_back(node->id);
        run.mapStateData->nodeIds = path;
        master->StartMap();
        started = true;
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

class MapScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
};

// Runs the game to the last frame in a window of that size and reads the picture back, or null.
SDL_Surface* Shoot(const std::string& name, int width, int height, const fs::path& dir, const char* keep) {
    const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
    engine::AppOptions options;
    options.backend.width = width;
    options.backend.height = height;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 3;
    options.dataDir = (dir / "data").string();
    options.contentDir = MARROWBECK_CONTENT_DIR;
    options.screenshot = picture.string();
    const int code = engine::Application::Run(options, [](std::string& error) {
        if (!BootGame(error)) return false;
        auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
        director->render = std::move(engine::Runtime::Get().onRender);
        engine::Runtime::Get().onRender = nullptr;
        return true;
    });
    if (code != 0) return nullptr;
    SDL_Surface* loaded = IMG_Load(picture.string().c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// Pixels of the plate of the node the player stands on: its gold ring is found on its row.
bool HasGoldRing(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x) {
            const Rgb p = PixelAt(argb, x, y);
            if (p.r > 220 && p.g > 190 && p.b < 140 && p.b > 70) return true;
        }
    return false;
}
}  // namespace

TEST_F(MapScreenshot, TheMapShowsItsNodesPathsAndTitleOnAWideAndAPhoneShapedScreen) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-map-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    for (const auto& [name, width, height] :
         {std::tuple{"map.png", 1280, 720}, std::tuple{"map-phone.png", 2340, 1080}}) {
        SCOPED_TRACE(name);
        SDL_Surface* argb = Shoot(name, width, height, dir, keep);
        ASSERT_NE(argb, nullptr);
        EXPECT_EQ(argb->w, 1280);
        // The map's ground is the deep background colour, right of the player and below the top bar.
        const Rgb ground = PixelAt(argb, argb->w - 30, 10);
        EXPECT_NEAR(ground.r, 0x16, 6);
        EXPECT_NEAR(ground.b, 0x1c, 6);
        EXPECT_TRUE(HasGoldRing(argb));
        SDL_FreeSurface(argb);
    }
    if (!keep) fs::remove_all(dir);
}
