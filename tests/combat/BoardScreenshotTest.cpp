// The fight screen drawn offscreen mid-fight, through the application's own loop: the picture is
// written for a person to look at (MARROWBECK_SCREENSHOT_DIR keeps it), and a few of its pixels
// are checked here.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Seams.hpp"

#include <cstdlib>
#include <filesystem>

#include "app/GameBoot.hpp"
#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/CardRules.hpp"
#include "combat/FloatingText.hpp"
#include "combat/GameManager.hpp"
#include "combat/PlayerManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "run/DirectFight.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

constexpr int kFrames = 240;

// Takes the game into a fight, plays one card and shows what a held one would do. Only the last
// frames are drawn: drawing every frame would make this test slow for nothing.
class Director : public engine::Component {
    ENGINE_COMPONENT(Director)
public:
    int phase = 0;
    // What the picture shows after the first play: the held card's text, the inspect panel on
    // the enemy with a damage number, or a held card's keywords.
    enum class Shows { CARD_TEXT, INSPECT, KEYWORDS, PAUSED } shows = Shows::CARD_TEXT;
    engine::Ref<CardObject> held;
    std::function<void()> render;
    void Update() override {
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        if (shows == Shows::INSPECT && phase == 3 && engine::Time::frameCount == kFrames - 20) {
            Enemy* enemy = BoardManager::instance->enemyList.front().get();
            const engine::Vec3 at = enemy->transform().position();

            if (FloatingText* number =
                    PlayerManager::instance->ShowFloatingNumber("12", at + engine::Vec3{0, 120, 0}))
                number->RandomizeDamageText();
        }
        MasterManager* master = MasterManager::instance.get();
        if (phase == 0 && master && master->currentState == MasterManager::State::MAINMENU &&
            !master->isLoading && master->lockCount == 0) {
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = 75;
            run.currentHp = 61;
            run.gold = 99;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = std::vector<std::string>{"Slash", "Slash", "Guard", "Slash", "Guard",
                                                               "Slash", "Guard", "Slug",  "Slash", "Guard"};
            StartFightDirectly("Act1_1");
            phase = 1;
        }
        BoardManager* board = BoardManager::instance.get();
        GameManager* game = GameManager::instance.get();
        if (phase == 1 && board && game && game->currentState == GameState::PLAYERTURN &&
            board->effectQueue.empty() && master->lockCount == 0 && !board->enemyList.empty()) {
            for (CardObject* card : board->GetCardsHeld())
                if (card->card->type == Card::Type::ATTACK) {
                    card->PlayCard(board->enemyList.front().get());
                    break;
                }
            phase = 2;
        }
        if (phase == 2 && master->lockCount == 0 && board && board->effectQueue.empty()) {
            if (shows == Shows::KEYWORDS) {
                held = board->DrawCardFromMainDeck(Deck::cardsDictionary.at("Slug"), -1, true, false);
            } else if (shows == Shows::PAUSED) {
                PlayerManager::instance->OpenSettingsWindow();
            } else if (shows == Shows::INSPECT) {
                Enemy* enemy = board->enemyList.front().get();
                enemy->ApplyBuffDebuff(BuffDebuffType::FEEBLE, 2);
                enemy->ApplyBuffDebuff(BuffDebuffType::THORN, 3);
                board->ShowBuffDebuffZoomPanel(enemy, nullptr);
                board->previousHoveredCharacter = enemy;
            } else {
                board->ShowCardDescription("Deal 6 damage to STRAW WARDEN.", CardRules::PANEL_TEXT);
            }
            phase = 3;
        }
        // The pointer rests below the hand line, so the held card lists its keywords.
        if (held && engine::Time::frameCount == kFrames - 40) held->ChangeState(CardObject::State::SELECTED);
    }
};

struct Rgb {
    int r, g, b;
};

class FightScreenshot : public ::testing::Test {
protected:
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
};

// Runs the game to the last frame and writes the picture; the surface read back, or null.
SDL_Surface* Shoot(const std::string& name, Director::Shows shows, const fs::path& dir, const char* keep) {
    const fs::path picture = fs::path(keep ? keep : dir.string()) / name;
    engine::AppOptions options;
    options.headless = true;
    options.frames = kFrames;
    options.seed = 3;
    options.dataDir = (dir / "data").string();
    options.contentDir = MARROWBECK_CONTENT_DIR;
    options.screenshot = picture.string();
    const int code = engine::Application::Run(options, [shows](std::string& error) {
        if (!BootGame(error)) return false;
        auto* director = engine::GameObject::Create("Director")->AddComponent<Director>();
        director->shows = shows;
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

Rgb PixelAt(const SDL_Surface* argb, int x, int yFromBottom) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                      (argb->h - 1 - yFromBottom) * argb->pitch);
    const Uint32 p = row[x];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff)};
}
}  // namespace

TEST_F(FightScreenshot, TheBoardMidFightShowsHandEnemyEnergyAndButton) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("board.png", Director::Shows::CARD_TEXT, dir, keep);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 1280);
    EXPECT_EQ(argb->h, 720);
    const auto at = [argb](int x, int yFromBottom) { return PixelAt(argb, x, yFromBottom); };
    // The energy orb at the bottom left is its gold colour; the end-turn button is up.
    const Rgb orb = at(93 - 30, 87);
    EXPECT_GT(orb.r, 200);
    EXPECT_GT(orb.g, 150);
    const Rgb button = at(1065, 50);
    EXPECT_GT(button.g, button.r);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

TEST_F(FightScreenshot, TheInspectPanelAndAFloatingNumberShowOverTheBoard) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-inspect-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("board-inspect.png", Director::Shows::INSPECT, dir, keep);
    ASSERT_NE(argb, nullptr);
    // The panel's items sit in a row near the top: the panel colour behind the middle one.
    const Rgb item = PixelAt(argb, 640, 720 - 220);
    EXPECT_NEAR(item.r, 0x2b, 12);
    EXPECT_NEAR(item.b, 0x36, 12);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

TEST_F(FightScreenshot, AHeldCardListsItsKeywordsBesideIt) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-keywords-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("board-keywords.png", Director::Shows::KEYWORDS, dir, keep);
    ASSERT_NE(argb, nullptr);
    // The keyword items stand left of the raised card, in the panel colour.
    const Rgb item = PixelAt(argb, 160, 720 - 390);
    EXPECT_NEAR(item.r, 0x2b, 14);
    EXPECT_NEAR(item.b, 0x36, 14);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}

TEST_F(FightScreenshot, ThePausePanelCoversTheBoardAndItsHand) {
    engine::Device::SetSystemLanguageOverride("english");
    const fs::path dir = fs::temp_directory_path() / ("marrowbeck-paused-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    SDL_Surface* argb = Shoot("board-paused.png", Director::Shows::PAUSED, dir, keep);
    ASSERT_NE(argb, nullptr);
    // Where the hand's third card stands, the panel's own colour: nothing of the fight over it.
    const Rgb panel = PixelAt(argb, 700, 600);
    EXPECT_NEAR(panel.r, 0x2b, 12);
    EXPECT_NEAR(panel.b, 0x36, 12);
    SDL_FreeSurface(argb);
    if (!keep) fs::remove_all(dir);
}
