// The achievements panel and the reward card view drawn offscreen on a phone-shaped window,
// through the application's own loop: the pictures are written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps them), and the colours of a claim button and a card are
// checked here.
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
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/UiSystem.hpp"
#include "meta/AchievementManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

constexpr int kFrames = 170;
constexpr int kWidth = 1280;
constexpr int kHeight = 591;

// Gives the table some progress before the menu starts, then presses the named buttons one after
// another once the menu is up, and notes where the probed object sits on the screen.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    std::vector<std::string> presses;
    std::string probe;
    static inline engine::Vec2 probed{-1, -1};
    std::function<void()> render;
    size_t pressed = 0;
    long long nextPress = 0;

    void Update() override {
        if (engine::Time::frameCount == 1) {
            for (auto& [key, achievement] : AchievementManager::achievementDictionary)
                achievement.currentProgress = achievement.targetProgress * 2 / 5;
            AchievementManager::Get("SingleDamageEvent").currentProgress = 60;
            AchievementManager::Get("ArmorEvent").currentProgress = 5000;
            AchievementManager::Get("DepleteEvent").currentProgress = 0;
            Deck::cardDataDictionary.at("Hoarder")->isUnlocked = true;
        }
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        const MasterManager* master = MasterManager::instance.get();
        const bool ready = master && master->currentState == MasterManager::State::MAINMENU &&
                           !master->isLoading && master->lockCount == 0;
        if (ready && pressed < presses.size() && engine::Time::frameCount >= nextPress) {
            if (engine::UiSystem::Press(presses[pressed])) ++pressed;
            nextPress = engine::Time::frameCount + 20;
        }
        if (engine::Time::frameCount == kFrames - 2) {
            engine::GameObject* object = engine::UiSystem::FindByName(probe);
            probed = object ? engine::UiSystem::ScreenCenterOf(*object) : engine::Vec2{-1, -1};
        }
    }
};

struct Rgb {
    int r, g, b;
};

class AchievementScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetSystemLanguageOverride("english");
        dir = fs::temp_directory_path() / ("marrowbeck-achievement-shot-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    }
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        if (!keep) fs::remove_all(dir);
    }

    // The colour at an offset from the probed object's centre in the last frame.
    Rgb Take(const std::string& name, std::vector<std::string> presses, const std::string& probe,
             engine::Vec2 offset) {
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
        Director::probed = {-1, -1};
        // The card records are static and built once: this game reads them from its own store.
        Deck::isInitialized = false;
        const int code = engine::Application::Run(options, [&](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
            director->presses = std::move(presses);
            director->probe = probe;
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        EXPECT_EQ(code, 0);
        SDL_Surface* loaded = IMG_Load(picture.string().c_str());
        if (!loaded || Director::probed.x < 0) {
            ADD_FAILURE() << "no picture or no " << probe;
            SDL_FreeSurface(loaded);
            return {};
        }
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        const engine::Vec2 at = Director::probed + offset;
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) + (argb->h - 1 - static_cast<int>(at.y)) * argb->pitch);
        const Uint32 p = row[static_cast<int>(at.x)];
        SDL_FreeSurface(argb);
        return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                   static_cast<int>(p & 0xff)};
    }

    fs::path dir;
    const char* keep = nullptr;
};
}  // namespace

// A complete, unclaimed achievement's claim button shows in gold, left of its label.
TEST_F(AchievementScreenshot, ThePanelListsTheRowsWithTheirBarsAndStates) {
    const Rgb claim = Take("achievements.png", {"AchievementsButton"}, "SingleDamageEventClaim", {-40, 16});
    EXPECT_GT(claim.r, 180);
    EXPECT_GT(claim.g, 130);
    EXPECT_LT(claim.b, 110);
}

// The claimed card over the dimmed panel, in the frame colour of its type.
TEST_F(AchievementScreenshot, AClaimShowsTheRewardCard) {
    const Rgb frame =
        Take("achievement-reward.png", {"AchievementsButton", "ArmorEventClaim"}, "RewardCard", {0, 130});
    // Above the art window, the frame: Living Armor is an ability, its frame the ability teal.
    EXPECT_LT(frame.r, 90);
    EXPECT_GT(frame.g, 80);
    EXPECT_GT(frame.b, 90);
}
