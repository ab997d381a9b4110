// The collection drawn offscreen through the application's own loop: the grid of a class with its
// counter, and a card zoomed with its keywords and the upgrade preview. The pictures are written
// for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps them); a few pixels are checked here.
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
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiSystem.hpp"
#include "meta/DeckMenuManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

// Runs the application headless for a fixed number of frames, steers it to a menu picture and
// samples colours from the saved file. Take starts the run with a boot callback that adds a
// GridDirector, which presses the named buttons, turns drawing on near the end and records where
// the probed objects are. Take then loads the picture, and the tests offset the recorded centres
// and read pixels with At. The director's timing counts back from kFrames, so presses that need
// more time need a larger value here.
constexpr int kFrames = 260;

// Waits for the menu, then presses the named buttons one after another, each once the grid has
// stopped filling, and notes where the probed objects sit in the last frames.
class GridDirector : public engine::Component {
    ENGINE_COMPONENT(GridDirector)
public:
    std::vector<std::string> presses;
    std::vector<std::string> probes;
    // Static, so that Take can still read the positions after Application::Run has returned.
    static inline std::vector<engine::Vec2> probed;
    // The runtime's draw callback, held here from boot until the last frames.
    std::function<void()> render;
    size_t pressed = 0;
    // The earliest frame at which the next press may be tried.
    long long nextPress = 0;

    void Update() override {
        // The points are in place before any button is pressed, so the zoomed card's upgrade
        // button has points to spend.
        if (engine::Time::frameCount == 1) SaveLoadManager::Get().playerData.availableUpgradePoints = 2;
        // Drawing comes back at frame 257, so the long run up to the picture is not drawn.
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        const MasterManager* master = MasterManager::instance.get();
        const DeckMenuManager* grid = DeckMenuManager::instance.get();
        // A grid that does not exist or is not active does not count as filling; otherwise the
        // press that opens the collection would never be made.
        const bool filling = grid && grid->gameObject().activeInHierarchy() && !grid->IsFilled();
        const bool ready = master && master->currentState == MasterManager::State::MAINMENU &&
                           !master->isLoading && master->lockCount == 0 && !filling;
        if (ready && pressed < presses.size() && engine::Time::frameCount >= nextPress) {
            // The index moves on only when the press succeeds, so a button that cannot be pressed
            // yet is tried again. Either way 20 frames pass first: after a try at frame 40 the
            // next is at 60 or later.
            if (engine::UiSystem::Press(presses[pressed])) ++pressed;
            nextPress = engine::Time::frameCount + 20;
        }
        if (engine::Time::frameCount == kFrames - 2) {
            probed.clear();
            for (const std::string& name : probes) {
                engine::GameObject* object = engine::UiSystem::FindByName(name);
                // A missing object still takes its slot, as (-1, -1), so positions keep the order
                // of the probe names.
                probed.push_back(object ? engine::UiSystem::ScreenCenterOf(*object) : engine::Vec2{-1, -1});
            }
        }
    }
};

struct Rgb {
    int r, g, b;
};

class DeckMenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("marrowbeck-grid-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    }
    void TearDown() override {
        // SDL accepts a null surface here, so this also holds when Take stopped before it had a
        // picture.
        SDL_FreeSurface(argb);
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        // With the variable set, the temporary folder stays too, with the run's data in it.
        if (!keep) fs::remove_all(dir);
    }

    void Take(const std::string& name, std::vector<std::string> presses, std::vector<std::string> probes) {
        const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
        engine::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 3;
        // Each picture has its own data folder, so progress saved by one run cannot show in
        // another.
        options.dataDir = (dir / ("data-" + name)).string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        // The list is static and would otherwise still hold the previous test's positions.
        GridDirector::probed.clear();
        const int code = engine::Application::Run(options, [&](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("GridDirector")->AddComponent<GridDirector>();
            director->presses = std::move(presses);
            director->probes = std::move(probes);
            // The callback moves to the director and onRender stays empty until the director gives
            // it back.
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        probed = GridDirector::probed;
        ASSERT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        // A fixed 32-bit format lets At take the channels apart with constant shifts, whatever
        // format the file was loaded in.
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(argb, nullptr);
    }

    Rgb At(engine::Vec2 screen) const {
        // Screen y grows upward while picture rows count from the top: in a picture 720 high, y
        // 100 is row 619. The point must lie inside the picture, as there is no range check.
        const int y = argb->h - 1 - static_cast<int>(screen.y);
        // The pitch is in bytes, so the row is found on a byte pointer before it is read as 32-bit
        // pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        const Uint32 p = row[static_cast<int>(screen.x)];
        return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                   static_cast<int>(p & 0xff)};
    }

    fs::path dir;
    const char* keep = nullptr;
    SDL_Surface* argb = nullptr;
    std::vector<engine::Vec2> probed;
};

// Each channel is compared on its own and the limit is included: 0x2f with a tolerance of 16
// accepts 31 to 63.
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}
}  // namespace

TEST_F(DeckMenuScreenshot, TheCollectionShowsTheClasssCardsInTheirPlaces) {
    Take("collection.png", {"CollectionButton"}, {"GridCard0", "GridCard9"});
    ASSERT_EQ(probed.size(), 2u);
    // Brainstorm, an ability, first in the top row; Cleave, an attack, ends it. Their frames' colours
    // show beside the art window.
    EXPECT_TRUE(Near(At(probed[0] + engine::Vec2{-33, -55}), Rgb{0x2f, 0x6f, 0x7a}, 16));
    EXPECT_TRUE(Near(At(probed[1] + engine::Vec2{-33, -55}), Rgb{0x8e, 0x3b, 0x33}, 16));
}

TEST_F(DeckMenuScreenshot, AZoomedCardShowsItsKeywordsAndTheUpgradePreview) {
    Take("collection-zoom.png", {"CollectionButton", "GridCard8"}, {"UpgradePreviewCard", "UpgradeButton"});
    ASSERT_EQ(probed.size(), 2u);
    // An object that was not found would have x -1, so this also fails when the preview is
    // missing.
    EXPECT_GT(probed[0].x, 640);
    const Rgb button = At(probed[1] + engine::Vec2{-60, -20});
    EXPECT_TRUE(Near(button, Rgb{0x3b, 0x5f, 0x3a}, 16));
}
