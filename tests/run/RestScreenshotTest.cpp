// The rest site drawn offscreen through the application's own loop: the campfire, the two rests
// with the heal's number and the way to the deck; and the removal grid over it with the run deck
// and a card's confirmation. The pictures are written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps them); a few of their pixels are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Seams.hpp"
#include "app/GameBoot.hpp"
#include "cards/Deck.hpp"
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
#include "run/RestManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

// Given to the application as its frame count; the director counts its last steps back from it.
// Drawing returns at frame 297 and the positions are read at frame 298, so both fall after the
// presses.
constexpr int kFrames = 300;

// Takes a warrior run of 40 of 60 health from the menu to the map and on to the rest site, then
// presses the named buttons one after another once nothing is filling or fading. Only the last
// frames are drawn.
class RestDirector : public engine::Component {
    ENGINE_COMPONENT(RestDirector)
public:
    // The step the director waits on: 0 for the main menu, 1 for the map, 2 for the rest site. It
    // moves on together with the Start call, so no step is started twice.
    int phase = 0;
    std::vector<std::string> presses;
    std::vector<std::string> probes;
    // Static so that the fixture can read the positions after the run has ended, without holding
    // on to the director itself.
    static inline std::vector<engine::Vec2> probed;
    std::function<void()> render;
    size_t pressed = 0;
    long long nextPress = 0;

    void Update() override {
        // This stands before the settled check, so the renderer comes back at frame 297 even if a
        // scene is still loading then.
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        const bool settled = master && !master->isLoading && master->lockCount == 0 &&
                             master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
        // The exact frame makes this happen once, with drawing already back, so the positions
        // belong to the layout in the picture. A name that is not found still adds an entry, which
        // keeps the results in the order of the probes.
        if (engine::Time::frameCount == kFrames - 2) {
            probed.clear();
            for (const std::string& name : probes) {
                engine::GameObject* object = engine::UiSystem::FindByName(name);
                probed.push_back(object ? engine::UiSystem::ScreenCenterOf(*object) : engine::Vec2{-1, -1});
            }
        }
        if (!settled) return;
        // The run is filled in on the menu, before StartMap. Its ten cards hold four copies of
        // Slash, which the badge check relies on.
        if (phase == 0 && master->currentState == MasterManager::State::MAINMENU) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = 60;
            run.currentHp = 40;
            run.gold = 180;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>{
                "Slash", "Slash", "Slash", "Slash", "Guard", "Guard", "Guard", "Bound", "Cleave", "Revenge"};
            run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
            master->StartMap();
            phase = 1;
        } else if (phase == 1 && master->currentState == MasterManager::State::MAP) {
            master->StartRest();
            phase = 2;
        } else if (phase == 2 && RestManager::instance) {
            // The grid counts as busy only while it is shown and still filling or fading. Before
            // it opens it is missing or inactive, so the first press on the site is not held back.
            const DeckMenuManager* grid = DeckMenuManager::instance.get();
            const bool busy = grid && grid->gameObject().activeInHierarchy() &&
                              (!grid->IsFilled() || grid->canvasGroup->alpha < 1);
            if (!busy && pressed < presses.size() && engine::Time::frameCount >= nextPress) {
                // Only a press that was accepted moves on to the next name; a refused one is tried
                // again. Either way 20 frames pass first: after a press at frame 100 the next
                // comes at 120 or later.
                if (engine::UiSystem::Press(presses[pressed])) ++pressed;
                nextPress = engine::Time::frameCount + 20;
            }
        }
    }
};

struct Rgb {
    int r, g, b;
};

class RestScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        // The process id keeps test processes that run side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("marrowbeck-rest-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    }
    void TearDown() override {
        // SDL accepts null here, so this also holds when Take stopped before it had a picture.
        SDL_FreeSurface(argb);
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        if (!keep) fs::remove_all(dir);
    }

    void Take(const std::string& name, std::vector<std::string> presses, std::vector<std::string> probes) {
        const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
        engine::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 5;
        // Each picture has its own data directory, so no run starts from what another one saved.
        options.dataDir = (dir / ("data-" + name)).string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        // Cleared because the list outlives a run: one that ends before frame 298 would otherwise
        // pass on the positions of the run before.
        RestDirector::probed.clear();
        const int code = engine::Application::Run(options, [&](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("RestDirector")->AddComponent<RestDirector>();
            director->presses = std::move(presses);
            director->probes = std::move(probes);
            // Taken over after BootGame, so it is the callback in place once the game is set up.
            // With none set, the frames run without it until the director puts it back.
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        probed = RestDirector::probed;
        ASSERT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        // Converting to one fixed format lets At read 32-bit pixels with red in bits 16 to 23,
        // whatever layout the picture was loaded in.
        argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(argb, nullptr);
    }

    // Screen positions count y from the bottom and surface rows from the top, so y is flipped: in
    // a picture 720 high, y 45 is row 674. Pitch is in bytes, hence the step through Uint8 before
    // the row is read as pixels. Fractions are cut off, and the position must lie inside the
    // picture.
    Rgb At(engine::Vec2 screen) const {
        const int y = argb->h - 1 - static_cast<int>(screen.y);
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
}  // namespace

TEST_F(RestScreenshot, TheSiteShowsTheTwoRestsAndTheWayToTheDeck) {
    Take("rest-site.png", {}, {"HealButton", "MeditateButton"});
    ASSERT_EQ(probed.size(), 2u);
    // The heal's cross in the buff green above its caption; the deck's button in the choice face.
    const Rgb cross = At(probed[0] + engine::Vec2{0, 45});
    // Both bounds are needed: a grey or white pixel has equal channels and cannot be above 150 in
    // green and below 140 in red.
    EXPECT_GT(cross.g, 150);
    EXPECT_LT(cross.r, 140);
    const Rgb face = At(probed[1] + engine::Vec2{-300, 0});
    // 0x3a is 58, so red may lie from 46 to 70, which leaves room for blending and scaling.
    EXPECT_NEAR(face.r, 0x3a, 12);
    EXPECT_NEAR(face.b, 0x47, 12);
}

TEST_F(RestScreenshot, TheRemovalGridShowsTheRunDeckWithItsCopies) {
    Take("rest-grid.png", {"MeditateButton"}, {"GridCard17"});
    ASSERT_EQ(probed.size(), 1u);
    // The four Slashes' badge in gold at the card's top right.
    const Rgb badge = At(probed[0] + engine::Vec2{44, 62});
    // High red with low blue tells gold from white or grey, which would fail one of the two.
    EXPECT_GT(badge.r, 180);
    EXPECT_LT(badge.b, 110);
}

TEST_F(RestScreenshot, TheRemovalGridAsksBeforeRemoving) {
    // The second press waits until the grid is filled and faded in. The confirmation is left
    // unanswered, so it is still open in the picture.
    Take("rest-removal.png", {"MeditateButton", "GridCard17"}, {"CardRemoveYesButton"});
    ASSERT_EQ(probed.size(), 1u);
    const Rgb yes = At(probed[0] + engine::Vec2{-80, -25});
    // 0x8e is 142 and 0x3b is 59, each with 16 either way: a red face, well apart from grey.
    EXPECT_NEAR(yes.r, 0x8e, 16);
    EXPECT_NEAR(yes.g, 0x3b, 16);
}
