// The tutorial's third turn drawn offscreen: the hint that asks for a hold on the player's
// statuses, the highlight on the first of them, and the hand, energy and deck button out of the
// way. The picture is written for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps it), and a
// few of its pixels are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Seams.hpp"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/GameBoot.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/RandomPatternEnemies.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/DirectFight.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

constexpr int kFrames = 2400;
// The hint and the highlight fade in over about a second once the step begins.
constexpr int kSettleFrames = 90;

// Plays the tutorial's first two turns as the hints ask, then waits at the hold step. Only the
// last frames are drawn.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    bool entered = false;
    // The bat's step to stop at: 5 (the hold on the player's statuses) or 6 (the hold on the
    // bat, after half a second's hold on the statuses).
    int stopAt = 5;
    int holdFrames = -1;
    // What the test reads once the run is over: when the step began, and where the first status
    // and the bat sat on screen.
    static inline long long stepFrame = -1;
    static inline engine::Vec2 statusAt;
    static inline engine::Vec2 batAt;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        if (!master || master->isLoading || master->lockCount != 0) return;
        if (!entered && master->currentState == MasterManager::State::MAINMENU) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = 75;
            run.currentHp = 75;
            run.gold = 99;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>(10, "Slash");
            StartFightDirectly(std::string(kTutorialLineup));
            entered = true;
            return;
        }
        BoardManager* board = BoardManager::instance.get();
        GameManager* game = GameManager::instance.get();
        if (!board || !game || board->enemyList.empty() || game->currentState != GameState::PLAYERTURN ||
            !board->effectQueue.empty() || board->currentState != BoardManager::BoardState::WAITING)
            return;
        auto* bat = dynamic_cast<CaveBat*>(board->enemyList.front().get());
        if (bat == nullptr) return;
        engine::GameObject* first = PlayerManager::instance->FirstStatusObject();
        if (bat->tutorialState == 5 && stopAt > 5 && first) {
            // Half a second on the player's statuses.
            if (holdFrames < 0) {
                engine::Input::QueuePointerMove(engine::UiSystem::ScreenCenterOf(*first));
                engine::Input::QueueButton(0, true);
                holdFrames = 0;
            } else if (++holdFrames == 30) {
                engine::Input::QueueButton(0, false);
            }
            return;
        }
        if (bat->tutorialState >= stopAt) {
            if (stepFrame < 0) stepFrame = engine::Time::frameCount;
            if (first) statusAt = engine::UiSystem::ScreenCenterOf(*first);
            batAt = engine::UiSystem::ScreenCenterOf(bat->gameObject());
            return;
        }
        if (bat->tutorialState >= 5) return;
        for (CardObject* card : board->GetCardsHeld())
            if (card->CheckCastCost()) {
                card->PlayCard(card->card->type == Card::Type::ATTACK ? static_cast<Character*>(bat)
                                                                      : PlayerManager::instance.get());
                return;
            }
        if (!game->turnEnded) game->OnEndTurnButtonPressed();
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

class TutorialScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
};
}  // namespace

// The two hold steps: the hint, the ring around the first status and then around the bat, and
// the energy orb out of the way meanwhile.
TEST_F(TutorialScreenshot, TheHoldStepsShowTheirHintAndCircleWhatToHold) {
    struct Case {
        int step;
        const char* picture;
        // The ring's centre and its radius in layout units.
        std::function<engine::Vec2()> centre;
        float radius;
    };
    const Case cases[] = {
        {5, "tutorial-hold-statuses.png", [] { return Director::statusAt; }, 46},
        {6, "tutorial-hold-enemy.png", [] { return Director::batAt; }, 6 * 46},
    };
    engine::Device::SetSystemLanguageOverride("english");
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // A fresh store for each picture: the first fight of a new player.
        const fs::path dir =
            fs::temp_directory_path() /
            ("marrowbeck-tutorial-" + std::to_string(::getpid()) + "-" + std::to_string(c.step));
        fs::create_directories(dir);
        const fs::path picture = fs::path(keep ? keep : dir.string()) / c.picture;
        engine::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 3;
        options.dataDir = (dir / "data").string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        Director::stepFrame = -1;
        const int step = c.step;
        const int code = engine::Application::Run(options, [step](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
            director->stopAt = step;
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        ASSERT_EQ(code, 0);
        ASSERT_GE(Director::stepFrame, 0) << "the tutorial never reached its step";
        ASSERT_LE(Director::stepFrame, kFrames - kSettleFrames);

        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(argb, nullptr);
        // The picture is 1280 wide: two thirds of the layout's units.
        const float s = static_cast<float>(argb->w) / 1920.0f;
        // The hint's panel near the top, left of its text.
        const Rgb hint =
            PixelAt(argb, static_cast<int>(argb->w / 2 - 540 * s), static_cast<int>(argb->h - 190 * s));
        EXPECT_NEAR(hint.r, 0x2b, 14);
        EXPECT_NEAR(hint.b, 0x36, 14);
        // The ring's warm band left of its centre (the bat's ring sits 140 above the bat).
        engine::Vec2 centre = c.centre();
        if (c.step == 6) centre.y += 140 * s;
        const Rgb ring = PixelAt(argb, static_cast<int>(centre.x - c.radius * s), static_cast<int>(centre.y));
        EXPECT_GT(ring.r, ring.b + 20);
        const Rgb orb = PixelAt(argb, static_cast<int>(140 * s), static_cast<int>(130 * s));
        EXPECT_LT(orb.r, 120);
        SDL_FreeSurface(argb);
        fs::remove_all(dir);
    }
}
