// The game-over screen drawn offscreen at its end, through the application's own loop, after a
// won warlock run that unlocked a difficulty: the picture is written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps it), and a few of its pixels are checked here.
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
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/media/Animator.hpp"
#include "meta/GameOverManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;
using State = MasterManager::State;

constexpr int kFrames = 1500;

// Plays the way to the screen: a warlock run onto the map, ended there as a won run; the
// advertisement offer is declined. Only the last frames are drawn.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    int phase = 0;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        if (!master || master->isLoading || master->lockCount != 0) return;
        SaveLoadManager& saves = SaveLoadManager::Get();
        GameData& run = saves.gameData;
        if (phase == 0 && master->currentState == State::MAINMENU) {
            run.playerClass = Stored(PlayerClass::WARLOCK);
            run.difficultyLocked = true;
            saves.InitializeClass();
            master->StartMap();
            phase = 1;
        } else if (phase == 1 && master->currentState == State::MAP &&
                   engine::SceneManager::GetSceneByName("MapScene")) {
            run.normalEncountersCount = std::vector<int>{4, 3, 2};
            run.eventEncountersCount = std::vector<int>{2, 2, 1};
            run.eliteEncountersCount = std::vector<int>{0, 1, 1};
            run.currentAct = 3;
            master->unlockedNewDifficulty = true;
            saves.playerData.warlockHighestDifficultyUnlock = 1;
            master->StartGameOver();
            phase = 2;
        } else if (phase == 2 && GameOverManager::instance &&
                   GameOverManager::instance->animator->IsInState("WatchAdShown")) {
            GameOverManager::instance->OnAdButtonPressed(false);
            phase = 3;
        }
    }
};

struct Rgb {
    int r, g, b;
};

SDL_Surface* Shoot(const fs::path& picture, const fs::path& dir) {
    engine::AppOptions options;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 5;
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

// A point given in the screen's reference units (1920x1080, from the bottom left).
Rgb PixelAtReference(const SDL_Surface* argb, float x, float y) {
    const float scale = static_cast<float>(argb->w) / 1920.0f;
    const int px = static_cast<int>(x * scale);
    const int py = argb->h - 1 - static_cast<int>(y * scale);
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + py * argb->pitch);
    const Uint32 p = row[px];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff)};
}

TEST(GameOverScreenshot, TheEndOfAWonRunShowsScoreBarUnlockLineAndCards) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-gameover-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot(fs::path(keep ? keep : dir.string()) / "game-over.png", dir);
    mb::test::ResetSeams();
    engine::Device::SetSystemLanguageOverride(std::nullopt);
    ASSERT_NE(argb, nullptr);
    // The bar, filled to 405 of level 5's 675 (0.6), starts at x 433: gold within, dark beyond.
    const Rgb filled = PixelAtReference(argb, 600, 670);
    EXPECT_GT(filled.r, 200);
    EXPECT_GT(filled.g, 170);
    const Rgb empty = PixelAtReference(argb, 1400, 670);
    EXPECT_NEAR(empty.r, 0x3a, 12);
    EXPECT_NEAR(empty.b, 0x47, 12);
    // The unlock line's panel under the score.
    const Rgb unlock = PixelAtReference(argb, 500, 810);
    EXPECT_NEAR(unlock.r, 0x2b, 12);
    // Four cards in a row: the middle gap lies between the second and third card frames, which
    // sit left and right of it.
    const Rgb secondCard = PixelAtReference(argb, 960 - 150, 300);
    const Rgb thirdCard = PixelAtReference(argb, 960 + 150, 300);
    EXPECT_GT(secondCard.r + secondCard.g + secondCard.b, 3 * 0x30);
    EXPECT_GT(thirdCard.r + thirdCard.g + thirdCard.b, 3 * 0x30);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

}  // namespace
