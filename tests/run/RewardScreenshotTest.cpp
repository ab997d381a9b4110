// The reward popups drawn offscreen after a won fight, through the application's own loop: the
// loot popup with its gold, card and relic rows, and the card choice with its three widgets. The
// pictures are written for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps them); a few of
// their pixels are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Seams.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameBoot.hpp"
#include "combat/GameManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "run/DirectFight.hpp"
#include "run/EncounterManager.hpp"
#include "run/LootManager.hpp"
#include "run/PickCardManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

// Length of each run in frames, which also sets when drawing starts. The way from the menu to the
// finished popup, including its 0.75 s delay (45 frames) and its fade, has to fit in it, or the
// picture shows an earlier moment.
constexpr int kFrames = 330;

// Takes the game into a fight, wins it at once and opens the rewards; with `cardChoice` it goes
// on to the card choice. Only the last frames are drawn.
class RewardDirector : public engine::Component {
    ENGINE_COMPONENT(RewardDirector)
public:
    // Only moves forward, so each step runs once: 0 waits for the main menu, 1 for the player's
    // first turn, 2 for the loot popup, 3 means the card choice was asked for. Without
    // `cardChoice` it stays at 2 and the loot popup remains on screen.
    int phase = 0;
    bool cardChoice = false;
    bool boss = false;
    // The runtime's draw callback, held here by Shoot's setup until the last frames.
    std::function<void()> render;
    void Update() override {
        // With kFrames at 330 the callback goes back at frame 327. Before that the runtime has
        // none, so the game advances without being drawn.
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        // A scene load or a held lock means the menu is still in transition, so the fight is not
        // started until both are over.
        if (phase == 0 && master && master->currentState == MasterManager::State::MAINMENU &&
            !master->isLoading && master->lockCount == 0) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = run.currentHp = 75;
            run.gold = 99;
            run.drawCount = 5;
            // Gives the run an empty relic list, as opposed to no list at all; the curses below
            // are treated the same way.
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>(10, "Slash");
            StartFightDirectly("Act1_1");
            phase = 1;
        }
        const GameManager* game = GameManager::instance.get();
        if (phase == 1 && game && game->currentState == GameState::PLAYERTURN && master->lockCount == 0 &&
            EncounterManager::instance) {
            // The kind of fight decides the rewards, so it has to be changed before EncounterWon.
            // Act1_1 then pays out as a boss fight, with the three-relic choice.
            if (boss) EncounterManager::instance->encounterType = EncounterManager::EncounterType::BOSS;
            EncounterManager::instance->EncounterWon();
            // Put in by hand so that the popup has a relic row whatever the fight itself gave.
            LootManager::instance->AddRelic1Loot(RelicType::BANDAID, false);
            phase = 2;
        }
        LootManager* loot = LootManager::instance.get();
        // Being activated is not enough: the popup takes claims once it has fully faded in.
        if (phase == 2 && cardChoice && loot && loot->isActivated && loot->canvasGroup->alpha >= 1) {
            loot->OnPickCardLootPressed();
            phase = 3;
        }
    }
};

struct Rgb {
    int r, g, b;
};

class RewardScreenshot : public ::testing::Test {
protected:
    // Both overrides outlive a single test, so they are dropped here, which also happens when an
    // ASSERT ended the test early.
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
};

// Runs the whole application once and returns its picture as ARGB8888, or nullptr if the run, the
// load or the conversion failed. The caller frees the surface. `keep` redirects the picture only;
// the save data stays under `dir`.
SDL_Surface* Shoot(const std::string& name, bool cardChoice, const fs::path& dir, const char* keep,
                   bool boss = false) {
    const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
    engine::AppOptions options;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 5;
    options.dataDir = (dir / "data").string();
    options.contentDir = MARROWBECK_CONTENT_DIR;
    options.screenshot = picture.string();
    const int code = engine::Application::Run(options, [cardChoice, boss](std::string& error) {
        if (!BootGame(error)) return false;
        auto* director = engine::GameObject::Create("RewardDirector")->AddComponent<RewardDirector>();
        director->cardChoice = cardChoice;
        director->boss = boss;
        // Has to follow BootGame, so that the callback is there to be taken. A moved-from
        // std::function has an unspecified value, hence the explicit nullptr after it.
        director->render = std::move(engine::Runtime::Get().onRender);
        engine::Runtime::Get().onRender = nullptr;
        return true;
    });
    if (code != 0) return nullptr;
    SDL_Surface* loaded = IMG_Load(picture.string().c_str());
    if (loaded == nullptr) return nullptr;
    // A loaded PNG can have another pixel layout, such as 24-bit; PixelAt reads 32-bit ARGB. The
    // conversion makes a new surface, so the loaded one is freed.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

// Takes y upwards from the bottom while surface rows run downwards: in a 720-row picture, y = 515
// reads row 204. The pitch is in bytes, so the row is found through a Uint8 pointer before the
// cast. Nothing is clamped; x and y must lie inside the picture.
Rgb PixelAt(const SDL_Surface* argb, int x, int yFromBottom) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      (argb->h - 1 - yFromBottom) * argb->pitch);
    const Uint32 p = row[x];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff)};
}
}  // namespace

TEST_F(RewardScreenshot, TheLootPopupListsGoldCardAndRelic) {
    engine::Device::SetSystemLanguageOverride("english");
    // The process id keeps test processes running at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-loot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("rewards-loot.png", false, dir, keep);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 1280);
    // The panel in its colour below the rows, and the gold row's coin near the top of it.
    const Rgb panel = PixelAt(argb, 640, 150);
    // Red may be 31 to 55 and blue 42 to 66; green is not checked.
    EXPECT_NEAR(panel.r, 0x2b, 12);
    EXPECT_NEAR(panel.b, 0x36, 12);
    const Rgb coin = PixelAt(argb, 469, 720 - 205);
    // Strong red and green with little blue, a yellow that the dark panel cannot satisfy.
    EXPECT_GT(coin.r, 180);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 110);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

TEST_F(RewardScreenshot, TheCardChoiceShowsThreeCards) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-pick-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("rewards-cards.png", true, dir, keep);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 1280);
    // Each card's frame, left of its title band, is in one of the four card type colours.
    const Rgb types[] = {{0x8e, 0x3b, 0x33}, {0x2f, 0x6f, 0x7a}, {0x9a, 0x7a, 0x2c}, {0x5a, 0x51, 0x48}};
    // The sampled columns are 253 pixels apart, one for each widget, all in row 299.
    for (const int left : {290, 543, 796}) {
        const Rgb frame = PixelAt(argb, left, 720 - 300);
        // Any of the four colours will do, since the card types depend on the draw. All three
        // channels must be within 13 of the same entry: (150, 60, 50) passes against the first,
        // (142, 59, 51).
        const bool typed = std::any_of(std::begin(types), std::end(types), [&](const Rgb& t) {
            return std::abs(frame.r - t.r) < 14 && std::abs(frame.g - t.g) < 14 &&
                   std::abs(frame.b - t.b) < 14;
        });
        EXPECT_TRUE(typed) << left << ": " << frame.r << "," << frame.g << "," << frame.b;
    }
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

TEST_F(RewardScreenshot, TheBossRelicChoiceCoversTheLootPopup) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-boss-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    // With no card choice asked for, the director presses nothing, so the relic choice and the
    // loot popup are both still open in the picture.
    SDL_Surface* argb = Shoot("rewards-boss.png", false, dir, keep, true);
    ASSERT_NE(argb, nullptr);
    // The middle offer's panel above its icon, over the loot popup's rows.
    const Rgb offer = PixelAt(argb, 640, 720 - 210);
    EXPECT_NEAR(offer.r, 0x2b, 12);
    EXPECT_NEAR(offer.b, 0x36, 12);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}
