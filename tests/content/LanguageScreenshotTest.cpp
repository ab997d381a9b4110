// Every translated language drawn offscreen through the application's own loop, started as a
// device in that language would start it: the main menu with the language list open, a fight
// with cards in hand, and an event screen. The pictures are written for a person to look at
// (MARROWBECK_SCREENSHOT_DIR keeps them); the texts shown are checked to be the language's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Seams.hpp"
#include "app/GameBoot.hpp"
#include "cards/Deck.hpp"
#include "combat/BoardManager.hpp"
#include "combat/GameManager.hpp"
#include "core/LanguageManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Json.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/UiSystem.hpp"
#include "run/DirectFight.hpp"
#include "run/EventManager.hpp"

namespace {
namespace fs = std::filesystem;
using namespace mb;

// Length of each run. It has to leave time for the slowest path, from menu to map to event, before
// the closing frames are drawn.
constexpr int kFrames = 240;

enum class Screen { MENU, FIGHT, EVENT };

// Takes the game from the menu to the screen asked for and notes the texts the screen shows.
class LanguageDirector : public engine::Component {
    ENGINE_COMPONENT(LanguageDirector)
public:
    Screen screen = Screen::MENU;
    // 0 waits for the main menu, 1 for the map, 2 for the event manager; 9 means the screen is
    // reached and nothing more is to be done.
    int phase = 0;
    // The render hook that booting installed, held here until the last frames.
    std::function<void()> render;
    // Static so that the test can read them after Application::Run has returned.
    static inline std::string loadedPlay, shownEventTitle, slashName;

    void Update() override {
        // With 240 frames the hook goes back once the count reaches 237. Until then onRender stays
        // empty, so the frames that only lead to the screen cost no drawing.
        if (render && engine::Time::frameCount >= kFrames - 3)
            engine::Runtime::Get().onRender = std::move(render);
        MasterManager* master = MasterManager::instance.get();
        // Scene changes take several frames. Acting while a load, a lock or a queued scene is
        // pending would start one change on top of another, so each step below waits for all of
        // them to finish.
        const bool settled = master && !master->isLoading && master->lockCount == 0 &&
                             master->sceneLoadQueue.empty() && master->sceneUnloadQueue.empty();
        if (!settled) return;
        if (phase == 0 && master->currentState == MasterManager::State::MAINMENU) {
            loadedPlay = LanguageManager::instance->StaticString("menuPlay");
            slashName = Deck::cardsDictionary.at("Slash")->title;
            // The run is filled in by hand because no new game is started through the menu. The
            // fight and the event read their energy, health, cards and map position from it.
            GameData& run = SaveLoadManager::Get().gameData;
            run.maxEnergy = 3;
            run.maxHp = run.currentHp = 75;
            run.gold = 30;
            run.drawCount = 5;
            run.relicDataList.emplace();
            run.curseDataList.emplace();
            run.baseLibraryCardList = {"Slash", "Guard", "Slug", "Bulk Up", "Cleave",
                                       "Slash", "Guard", "Slug", "Bulk Up", "Cleave"};
            run.mapStateData = MapStateData{5, 6, std::vector<int>{0}};
            if (screen == Screen::MENU) {
                // If the dropdown can't be pressed yet, phase stays 0 and the press is tried again
                // on the next settled frame.
                if (engine::UiSystem::Press("LanguageDropdown")) phase = 9;
            } else if (screen == Screen::FIGHT) {
                StartFightDirectly("Act1_1");
                phase = 9;
            } else {
                // The event is reached by way of the map: StartMap now, StartEvent once the state
                // is MAP, and the choice of event once its manager exists.
                master->StartMap();
                phase = 1;
            }
        } else if (phase == 1 && master->currentState == MasterManager::State::MAP) {
            master->StartEvent();
            phase = 2;
        } else if (phase == 2 && EventManager::instance) {
            // The event is named outright so that its title is known to the test, and it has to be
            // set before StartEvent is called.
            EventManager::instance->currentEventData = EventManager::eventDictionary.at("BlindMan");
            EventManager::instance->StartEvent(true);
            shownEventTitle = EventManager::instance->currentEventData->titleString;
            phase = 9;
        }
    }
};

// Reads the file directly, without LanguageManager, so the expected texts don't depend on the code
// being tested.
engine::Json LanguageFile(const std::string& language) {
    std::ifstream in(fs::path(MARROWBECK_CONTENT_DIR) / "Languages" / (language + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

// The parameter is the language's name. It serves as the file name under Languages, the system
// language override and the start of each picture's name.
class LanguageScreenshot : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("marrowbeck-language-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        mb::test::ResetSeams();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
        fs::remove_all(dir);
    }
    // Runs the whole application once, from boot to exit, and leaves one picture such as
    // turkish-menu.png. The statics of LanguageDirector then hold what that run showed.
    void Take(Screen screen, const std::string& name) {
        const fs::path picture = fs::path(keep ? keep : dir.string()) / (GetParam() + "-" + name + ".png");
        engine::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 5;
        // Each language and screen has its own data folder, so a save or setting left by one run
        // can't decide the language or state of the next.
        options.dataDir = (dir / ("data-" + GetParam() + "-" + name)).string();
        options.contentDir = MARROWBECK_CONTENT_DIR;
        options.screenshot = picture.string();
        // Each run ends by putting the device back as it found it; and the card catalogue, built
        // once per process, is built again in this run's language.
        engine::Device::SetSystemLanguageOverride(GetParam());
        Deck::isInitialized = false;
        // Emptied so that texts left by the previous run can't satisfy this run's checks.
        LanguageDirector::loadedPlay.clear();
        LanguageDirector::shownEventTitle.clear();
        const int code = engine::Application::Run(options, [screen](std::string& error) {
            if (!BootGame(error)) return false;
            auto* director = engine::GameObject::Create("LanguageDirector")->AddComponent<LanguageDirector>();
            director->screen = screen;
            // The hook exists only after BootGame, so it is taken over here and onRender is left
            // empty until the director puts it back.
            director->render = std::move(engine::Runtime::Get().onRender);
            engine::Runtime::Get().onRender = nullptr;
            return true;
        });
        ASSERT_EQ(code, 0);
        EXPECT_TRUE(fs::exists(picture));
    }

    // Null when the variable isn't set; the pictures then go to the temporary folder, which
    // TearDown deletes.
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    fs::path dir;
};

TEST_P(LanguageScreenshot, TheMenuAFightAndAnEventShowTheLanguage) {
    const engine::Json file = LanguageFile(GetParam());
    const std::string play = file["StaticStrings"]["menuPlay"].get<std::string>();
    const std::string slash = file["Cards"]["Slash"]["name"].get<std::string>();
    for (const auto& [screen, name] :
         {std::pair{Screen::MENU, "menu"}, {Screen::FIGHT, "fight"}, {Screen::EVENT, "event"}}) {
        Take(screen, name);
        EXPECT_EQ(LanguageDirector::loadedPlay, play) << name;
        EXPECT_EQ(LanguageDirector::slashName, slash) << name;
    }
    // Checked after the loop because only the event run, the last of the three, sets the title.
    // The second check is needed since an empty title would also differ from the English one.
    EXPECT_NE(LanguageDirector::shownEventTitle, "The Blind Beggar");
    EXPECT_FALSE(LanguageDirector::shownEventTitle.empty());
}

// The language name doubles as the test name's suffix, which may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Translations, LanguageScreenshot,
                         ::testing::Values("turkish", "russian", "chinese", "spanish", "french", "japanese",
                                           "korean", "hindu"),
                         [](const auto& info) { return info.param; });

}  // namespace
