#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <fstream>
#include "StoreFaults.hpp"
#include "TestGame.hpp"
#include "core/CardCatalogue.hpp"
#include "core/MasterManager.hpp"
#include "core/PlayerView.hpp"
#include "core/RunMap.hpp"
#include "core/SaveLoadManager.hpp"
#include "core/ScreenFade.hpp"

#include "app/GameBoot.hpp"
#include "engine/Application.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Scene.hpp"
#include "engine/media/Animator.hpp"

using mb::CardCatalogue;
using mb::MasterManager;
using mb::PlayerView;
using mb::RunMap;
using mb::SaveLoadManager;
using State = MasterManager::State;
using Names = std::vector<std::string>;

namespace {
// Copies the deque into a vector, because the two container types do not compare with each other
// and the expected values are written as Names.
Names Queue(const std::deque<std::string>& q) {
    return Names(q.begin(), q.end());
}

// Pins the device language, since a first start stores a language taken from the device and the
// expected settings would otherwise depend on the machine. The override is process-wide, so
// TearDown lifts it again, also after a test that has set its own.
class SceneFlow : public ::testing::Test {
protected:
    void SetUp() override { engine::Device::SetSystemLanguageOverride("english"); }
    void TearDown() override { engine::Device::SetSystemLanguageOverride(std::nullopt); }
    // Dereferences the instance without a check, so a TestGame must have booted before it is
    // called.
    static MasterManager& Master() { return *MasterManager::instance; }
    // Boots and waits until the first menu is up and every fade has given its lock back.
    static void ReachMenu(mb::test::TestGame& game) {
        // The state alone is not enough: it already reads MAINMENU after one frame, while the
        // scene is still loading. A failed ASSERT here returns from this helper only, and the
        // calling test goes on.
        ASSERT_TRUE(game.RunUntil([] {
            return MasterManager::instance && MasterManager::instance->currentState == State::MAINMENU &&
                   engine::SceneManager::GetSceneByName("MainMenuScene") &&
                   MasterManager::instance->lockCount == 0;
        }));
    }
};
}  // namespace

TEST_F(SceneFlow, StartUpFromAnEmptyStoreReachesTheMenuWithoutAFadeIn) {
    mb::test::TestGame game;
    // Building the game writes no settings yet; the first frame does.
    EXPECT_EQ(engine::Prefs::GetString("settingsData"), "");
    game.RunFrames(1);  // first run: the start-up sequence, then the pump starts the menu's load
    MasterManager& m = Master();
    EXPECT_EQ(m.currentState, State::MAINMENU);
    EXPECT_EQ(m.lockCount, 1);  // the load routine's own lock: no fade-in from EMPTY
    // The comparison is on the exact text, so the order of the keys and the compact spacing count
    // as well as the default values.
    EXPECT_EQ(engine::Prefs::GetString("settingsData"),
              R"({"soundOption":0,"musicOption":0,"cameraShakeOption":1,"difficultyLevel":0,)"
              R"("languageString":"english","fastMode":false})");
    EXPECT_EQ(engine::Prefs::GetString("resetVersion"), "beta8");
    game.RunFrames(1);  // the load reports done: set-up, fade-out requested, routine unlocks
    EXPECT_NE(engine::SceneManager::GetSceneByName("MainMenuScene"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MainMenuScene");
    EXPECT_FALSE(m.isLoading);
    // The count is 1 before and after this frame, but the holder has changed: the load routine
    // gave its lock back and the fade-out took one.
    EXPECT_EQ(m.lockCount, 1);  // the fade-out holds it now
    // The fade-out lasts 0.5 s at speed 2: 15 frames at 60 fps.
    int frames = 0;
    // The limit of 100 ends the loop if the lock is never released, and the frame count below then
    // fails. The expected figure is 0.5 s / 2 = 0.25 s, which at 60 frames a second is 15 frames.
    while (m.lockCount > 0 && frames < 100) {
        game.RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    EXPECT_EQ(m.fadeAnimator->GetCurrentStateName(), "Uncovered");
}

TEST_F(SceneFlow, TransitionsFadeSaveUnloadAndLoadAsTheTableSays) {
    // One row of the transition table: the call to make, the state it is made from, and what must
    // hold right after it. The unload and load lists are compared in order, not as sets.
    struct Case {
        const char* transition;
        State left;
        bool fade;
        bool save;
        Names unloads;
        State next;
        Names loads;
    };
    // PlayerScene is loaded only when leaving MAINMENU or EMPTY, and ahead of the scenes that
    // follow it; game over is the transition that unloads it first in every row. Only returning to
    // the map from a fight, event, rest, treasure or shop saves the run. Pairs with an empty
    // unload list still change the state and queue their loads, with or without a fade.
    const std::vector<Case> cases = {
        {"menu", State::MAINMENU, true, false, {"MainMenuScene"}, State::MAINMENU, {"MainMenuScene"}},
        {"menu", State::MAP, true, false, {"MapScene", "PlayerScene"}, State::MAINMENU, {"MainMenuScene"}},
        {"menu", State::GAMEOVER, true, false, {"GameOverScene"}, State::MAINMENU, {"MainMenuScene"}},
        {"menu", State::SHOP, false, false, {}, State::MAINMENU, {"MainMenuScene"}},
        {"map", State::MAINMENU, true, false, {"MainMenuScene"}, State::MAP, {"PlayerScene", "MapScene"}},
        {"map",
         State::ENCOUNTER,
         true,
         true,
         {"BoardScene", "Act1_0", "EncounterBg2"},
         State::MAP,
         {"MapScene"}},
        {"map", State::EVENT, true, true, {"EventScene", "BossBg"}, State::MAP, {"MapScene"}},
        {"map", State::REST, true, true, {"RestScene"}, State::MAP, {"MapScene"}},
        {"map", State::TREASURE, true, true, {"TreasureScene"}, State::MAP, {"MapScene"}},
        {"map", State::SHOP, true, true, {"ShopScene", "BossBg"}, State::MAP, {"MapScene"}},
        {"map", State::GAMEOVER, false, false, {}, State::MAP, {"MapScene"}},
        {"boss",
         State::EMPTY,
         true,
         false,
         {},
         State::ENCOUNTER,
         {"PlayerScene", "BoardScene", "BossBg", "Boss"}},
        {"boss",
         State::MAINMENU,
         true,
         false,
         {"MainMenuScene"},
         State::ENCOUNTER,
         {"PlayerScene", "BoardScene", "BossBg", "Boss"}},
        {"boss",
         State::ENCOUNTER,
         true,
         false,
         {"Act1_0", "EncounterBg2", "BoardScene"},
         State::ENCOUNTER,
         {"BoardScene", "BossBg", "Boss"}},
        {"boss",
         State::EVENT,
         true,
         false,
         {"BossBg", "EventScene"},
         State::ENCOUNTER,
         {"BoardScene", "BossBg", "Boss"}},
        {"boss", State::MAP, true, false, {"MapScene"}, State::ENCOUNTER, {"BoardScene", "BossBg", "Boss"}},
        {"boss", State::SHOP, true, false, {}, State::ENCOUNTER, {"BoardScene", "BossBg", "Boss"}},
        {"event", State::MAP, true, false, {"MapScene"}, State::EVENT, {"BossBg", "EventScene"}},
        {"event", State::REST, false, false, {}, State::EVENT, {"BossBg", "EventScene"}},
        {"shop", State::MAP, true, false, {"MapScene"}, State::SHOP, {"BossBg", "ShopScene"}},
        {"shop", State::EVENT, false, false, {}, State::SHOP, {"BossBg", "ShopScene"}},
        {"rest", State::MAP, true, false, {"MapScene"}, State::REST, {"RestScene"}},
        {"rest", State::EVENT, false, false, {}, State::REST, {"RestScene"}},
        {"treasure", State::MAP, true, false, {"MapScene"}, State::TREASURE, {"TreasureScene"}},
        {"treasure", State::EVENT, true, false, {"EventScene", "BossBg"}, State::TREASURE, {"TreasureScene"}},
        {"treasure", State::REST, false, false, {}, State::TREASURE, {"TreasureScene"}},
        {"over", State::MAP, false, false, {"PlayerScene", "MapScene"}, State::GAMEOVER, {"GameOverScene"}},
        {"over",
         State::ENCOUNTER,
         true,
         false,
         {"PlayerScene", "BoardScene", "Act1_0", "EncounterBg2"},
         State::GAMEOVER,
         {"GameOverScene"}},
        {"over",
         State::EVENT,
         true,
         false,
         {"PlayerScene", "EventScene", "BossBg"},
         State::GAMEOVER,
         {"GameOverScene"}},
        {"over", State::REST, true, false, {"PlayerScene", "RestScene"}, State::GAMEOVER, {"GameOverScene"}},
        {"over",
         State::TREASURE,
         true,
         false,
         {"PlayerScene", "TreasureScene"},
         State::GAMEOVER,
         {"GameOverScene"}},
        {"over",
         State::SHOP,
         true,
         false,
         {"PlayerScene", "ShopScene", "BossBg"},
         State::GAMEOVER,
         {"GameOverScene"}},
        {"over", State::MAINMENU, false, false, {"PlayerScene"}, State::GAMEOVER, {"GameOverScene"}},
    };
    // One game serves all the rows. No frame runs inside the loop, so the queues stay exactly as
    // each transition filled them.
    mb::test::TestGame game;
    ReachMenu(game);
    MasterManager& m = Master();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transition) + " from state " + std::to_string(static_cast<int>(c.left)));
        // The fields below are put back for every row because the row before has left its queues
        // filled and isLoading set, and a transition asked for while loading is ignored.
        m.sceneLoadQueue.clear();
        m.sceneUnloadQueue.clear();
        m.isLoading = false;
        m.lockCount = 0;
        m.currentState = c.left;
        // The encounter rows expect these two names in their unload lists. They must be set anew
        // each time, as the boss rows overwrite them with their own scenes.
        m.encounterSceneName = "Act1_0";
        m.backgroundSceneName = "EncounterBg2";
        // With the key removed first, any text found under it afterwards was written by this row's
        // transition.
        engine::Prefs::DeleteKey("gameData");
        // A std::string makes the comparisons below compare text; two const char pointers would be
        // compared by address.
        const std::string transition = c.transition;
        if (transition == "menu") m.StartMainMenu();
        if (transition == "map") m.StartMap();
        if (transition == "boss") m.StartEncounter("Boss", true);
        if (transition == "event") m.StartEvent();
        if (transition == "shop") m.StartShop();
        if (transition == "rest") m.StartRest();
        if (transition == "treasure") m.StartTreasure();
        if (transition == "over") m.StartGameOver();
        // The lock was zero before the call, so a count of 1 means that exactly one fade was
        // requested.
        EXPECT_EQ(m.lockCount, c.fade ? 1 : 0);
        EXPECT_EQ(!engine::Prefs::GetString("gameData").empty(), c.save);
        EXPECT_EQ(Queue(m.sceneUnloadQueue), c.unloads);
        EXPECT_EQ(m.currentState, c.next);
        EXPECT_EQ(Queue(m.sceneLoadQueue), c.loads);
        EXPECT_TRUE(m.isLoading);
    }
    // The loop set lockCount back by hand without letting any requested fade run, so the lock
    // count and the fade's own count are brought to zero together before the game ends.
    m.lockCount = 0;
    m.fadeAnimator->GetComponent<mb::ScreenFade>()->owed = 0;
}

TEST_F(SceneFlow, ASecondTransitionInTheSameFrameIsIgnoredAndADeadPlayerStaysPut) {
    mb::test::TestGame game;
    ReachMenu(game);
    MasterManager& m = Master();
    m.StartMap();
    // Arrives while the map's load is pending. Neither the state nor the queue may show a trace of
    // it: no EventScene behind the two map scenes.
    m.StartEvent();
    EXPECT_EQ(m.currentState, State::MAP);
    EXPECT_EQ(Queue(m.sceneLoadQueue), (Names{"PlayerScene", "MapScene"}));

    struct DeadPlayer final : PlayerView {
        bool Exists() const override { return true; }
        bool IsDead() const override { return true; }
    };
    PlayerView::Install(std::make_shared<DeadPlayer>());
    // Lifts the refusal that loading causes, so that only the dead player can be what stops the
    // rest.
    m.isLoading = false;
    m.StartRest();
    EXPECT_EQ(m.currentState, State::MAP);
    m.StartMainMenu();  // the main menu and game over do not ask about the player
    EXPECT_EQ(m.currentState, State::MAINMENU);
}

TEST_F(SceneFlow, RunToTheMapInitialisesThePlayerBeforeTheMapAndEmptiesTheArtOnce) {
    mb::test::TestGame game;
    ReachMenu(game);
    auto order = std::make_shared<Names>();
    struct Player final : PlayerView {
        std::shared_ptr<Names> order;
        void Initialize() override { order->push_back("player"); }
    };
    struct Cards final : CardCatalogue {
        std::shared_ptr<Names> order;
        void InitializeBaseLibrary() override { order->push_back("base library"); }
        void UnloadArtwork() override { order->push_back("art"); }
    };
    struct Map final : RunMap {
        std::shared_ptr<Names> order;
        void StartGeneration() override { order->push_back("map"); }
    };
    auto player = std::make_shared<Player>();
    auto cards = std::make_shared<Cards>();
    auto map = std::make_shared<Map>();
    player->order = cards->order = map->order = order;
    // Installed only after the menu is up, so that calls made while the menu was loading are not
    // recorded.
    PlayerView::Install(player);
    CardCatalogue::Install(cards);
    RunMap::Install(map);
    Master().StartMap();
    // The map comes in as two scenes, one after the other, so the queue has to be empty as well as
    // the lock free.
    ASSERT_TRUE(game.RunUntil([] {
        return MasterManager::instance->lockCount == 0 && MasterManager::instance->sceneLoadQueue.empty();
    }));
    // The art entry comes first and once: it belongs to the unloading of the main menu, which
    // precedes both loads. PlayerScene is queued ahead of MapScene, so the player is ready before
    // the map is generated.
    EXPECT_EQ(*order, (Names{"art", "player", "base library", "map"}));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "MapScene");
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MainMenuScene"), nullptr);
    EXPECT_EQ(Master().fadeAnimator->GetCurrentStateName(), "Uncovered");
}

TEST_F(SceneFlow, SeveralUnloadsEmptyTheArtOnceAfterTheLast) {
    mb::test::TestGame game;
    ReachMenu(game);
    Master().StartMap();
    ASSERT_TRUE(game.RunUntil([] {
        return MasterManager::instance->lockCount == 0 && MasterManager::instance->sceneLoadQueue.empty();
    }));
    // Which of the two scenes are gone each time the art is emptied.
    struct Cards final : CardCatalogue {
        Names order;
        void UnloadArtwork() override {
            // Looks the scenes up at the moment of the call, so the list shows how far the
            // unloading had got by then.
            for (const char* scene : {"MapScene", "PlayerScene"})
                if (!engine::SceneManager::GetSceneByName(scene))
                    order.push_back(std::string("gone:") + scene);
            order.push_back("art");
        }
    };
    // Installed after the map has settled, which keeps the main menu's own unload out of the list.
    auto cards = std::make_shared<Cards>();
    CardCatalogue::Install(cards);
    Master().StartMainMenu();  // unloads "MapScene" and "PlayerScene"
    ASSERT_TRUE(
        game.RunUntil([] { return engine::SceneManager::GetSceneByName("MainMenuScene") != nullptr; }));
    // Emptying the art after each unload would instead give "gone:MapScene art gone:MapScene
    // gone:PlayerScene art".
    EXPECT_EQ(cards->order, (Names{"gone:MapScene", "gone:PlayerScene", "art"}));
}

TEST_F(SceneFlow, ASceneSetUpThatThrowsStillGivesTheLockBack) {
    mb::test::TestGame game;
    ReachMenu(game);
    struct Map final : RunMap {
        void StartGeneration() override { throw std::runtime_error("map generation failed"); }
    };
    RunMap::Install(std::make_shared<Map>());
    std::vector<std::string> exceptions;
    // Counts only log lines that carry the thrown text, so other messages do not disturb the
    // result.
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.text.find("map generation failed") != std::string::npos) exceptions.push_back(m.text);
    });
    Master().StartMap();
    // The outcome is kept in a variable rather than asserted here, because an early return would
    // leave the hook installed with a reference to a local vector that no longer exists.
    const bool released = game.RunUntil(
        [] {
            return engine::SceneManager::GetSceneByName("MapScene") &&
                   MasterManager::instance->lockCount == 0;
        },
        600);
    engine::Log::RemoveHook(hook);
    EXPECT_TRUE(released);
    // Exactly one line: the failure is reported, and the set-up is not tried again.
    EXPECT_EQ(exceptions.size(), 1u);
}

TEST_F(SceneFlow, AFightsBackgroundIsAnyOfTheThreeDrawnFromTheSharedGenerator) {
    mb::test::TestGame game;
    ReachMenu(game);
    MasterManager& m = Master();
    std::set<std::string> seen;
    for (int seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        // Draws the expected number first and then rewinds the generator, so that StartEncounter
        // makes the same draw from the same place. Range leaves out its upper bound, so Range(1,
        // 4) gives 1, 2 or 3.
        const engine::RandomState before = engine::Random::GetState();
        const std::string expected = "EncounterBg" + std::to_string(engine::Random::Range(1, 4));
        engine::Random::SetState(before);
        m.isLoading = false;
        m.currentState = State::MAP;
        m.StartEncounter("Act1_0", false);
        EXPECT_EQ(m.backgroundSceneName, expected) << seed;
        seen.insert(m.backgroundSceneName);
        // No frame works the queues off, so they are emptied here to keep thirty rounds of scene
        // names from piling up.
        m.sceneLoadQueue.clear();
        m.sceneUnloadQueue.clear();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"EncounterBg1", "EncounterBg2", "EncounterBg3"}));
    m.isLoading = false;
    m.currentState = State::MAP;
    // A boss fight has a fixed background and does not depend on the draw.
    m.StartEncounter("Boss", true);
    EXPECT_EQ(m.backgroundSceneName, "BossBg");
    m.lockCount = 0;
    m.fadeAnimator->GetComponent<mb::ScreenFade>()->owed = 0;
}

TEST_F(SceneFlow, TheFirstCompletedLoadAcceptsTheNextTransition) {
    mb::test::TestGame game;
    ReachMenu(game);
    MasterManager& m = Master();
    m.StartMap();  // queues "PlayerScene", then "MapScene"
    m.StartEvent();
    EXPECT_EQ(m.currentState, State::MAP);  // refused while loading
    ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::GetSceneByName("PlayerScene") != nullptr; }));
    game.RunFrames(1);  // the load routine's set-up runs the frame after the scene is built
    // An ASSERT, because the rest of the test has a meaning only while the second scene is still
    // waiting in the queue.
    ASSERT_EQ(engine::SceneManager::GetSceneByName("MapScene"), nullptr);
    // The flag falls with the first finished load, not with an empty queue. The next transition is
    // therefore accepted and appends its scenes behind the MapScene left over from the previous
    // one.
    EXPECT_FALSE(m.isLoading);
    m.StartEvent();
    EXPECT_EQ(m.currentState, State::EVENT);
    EXPECT_EQ(Queue(m.sceneLoadQueue), (Names{"MapScene", "BossBg", "EventScene"}));
}

TEST_F(SceneFlow, ScoreCountsActsNodesAndDifficulty) {
    mb::test::TestGame game;
    ReachMenu(game);
    SaveLoadManager& saves = *SaveLoadManager::instance;
    saves.gameData.currentAct = 2;
    saves.gameData.difficultyLevel = 3;
    // The map state is optional and must be created before its node list can be filled. Only the
    // number of entries differs from a fresh state here; all seven ids are zero.
    saves.gameData.mapStateData.emplace();
    saves.gameData.mapStateData->nodeIds = std::vector<int>(7, 0);
    // Lower than the score to come, so the run counts as a new record and the stored player data
    // must change.
    saves.playerData.highScore = 100;
    Master().currentState = State::MAP;
    Master().StartGameOver();
    EXPECT_EQ(Master().score, 40300);
    EXPECT_TRUE(Master().highScoreAchieved);
    EXPECT_NE(engine::Prefs::GetString("playerData").find("\"highScore\":40300"), std::string::npos);
    EXPECT_EQ(engine::Prefs::GetString("gameData"), "");  // the run is over
}

TEST_F(SceneFlow, AFadeCutShortStillGivesItsLockBack) {
    mb::test::TestGame game;
    ReachMenu(game);
    MasterManager& m = Master();
    m.FadeIn();
    game.RunFrames(3);
    m.FadeOut();  // before the fade-in has ended
    game.RunFrames(2);
    m.FadeOut();  // and twice
    // Each of the three requests took a lock of its own, and after five frames none has been given
    // back.
    EXPECT_EQ(m.lockCount, 3);
    ASSERT_TRUE(game.RunUntil([&] { return m.lockCount == 0; }, 120));
    // Runs on past the release to catch a fade that would give its lock back a second time and
    // push the count below zero.
    game.RunFrames(30);
    EXPECT_EQ(m.lockCount, 0);
    EXPECT_EQ(m.fadeAnimator->GetCurrentStateName(), "Uncovered");
}

TEST_F(SceneFlow, ARestartOnTheSameStoreFindsTheSameRecords) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("mb-restart-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    mb::test::TestGame::Options options;
    options.prefsPath = (dir / "prefs.sqlite3").string();
    std::string settings, player;
    {
        // The block ends this game before the second one opens the same store, which makes it a
        // real restart.
        mb::test::TestGame game(options);
        ReachMenu(game);
        settings = engine::Prefs::GetString("settingsData");
        player = engine::Prefs::GetString("playerData");
    }
    {
        mb::test::TestGame game(options);
        ReachMenu(game);
        EXPECT_EQ(engine::Prefs::GetString("settingsData"), settings);
        EXPECT_EQ(engine::Prefs::GetString("playerData"), player);
        EXPECT_EQ(SaveLoadManager::instance->settingsSaveData.languageString, "english");
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SceneFlow, AFirstStartTakesTheLanguageFileOfTheDevicesLanguage) {
    // Both Chinese variants share one file and "hindi" is stored as "hindu"; the last two names
    // are stored unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"chinesesimplified", "chinese"},
        {"chinesetraditional", "chinese"},
        {"hindi", "hindu"},
        {"russian", "russian"},
        {"unknown", "unknown"},
    };
    for (const auto& [device, stored] : cases) {
        // Must come before the first frame, which is when the language is read and stored. Every
        // row builds a new game, so each is a first start.
        engine::Device::SetSystemLanguageOverride(device);
        mb::test::TestGame game;
        game.RunFrames(1);
        EXPECT_EQ(SaveLoadManager::instance->settingsSaveData.languageString, stored) << device;
    }
}

TEST_F(SceneFlow, AStoreThatCannotBeReadStopsStartUpNamingItAndWritesNothing) {
    mb::test::SharedMemoryStore shared("start-up-store");
    mb::test::TestGame::Options options;
    options.prefsPath = shared.uri;
    mb::test::TestGame game(options);
    // Both keys are written before the store is locked, so there is a saved run that start-up
    // could damage.
    engine::Prefs::SetString("resetVersion", "beta8");
    engine::Prefs::SetString("gameData", R"({"gold":12})");
    shared.Lock();
    game.RunFrames(2);
    EXPECT_NE(engine::Application::StopMessage().find("cannot read the save store"), std::string::npos)
        << engine::Application::StopMessage();
    EXPECT_EQ(Master().currentState, State::EMPTY);  // no menu opens over the unread saves
    EXPECT_TRUE(Master().sceneLoadQueue.empty());
    shared.Unlock();
    // Compares the whole store: an added settings entry or a changed run would both fail here. It
    // is read only after the lock is released.
    EXPECT_EQ(shared.Contents(), (std::map<std::string, std::string>{{"resetVersion", "beta8"},
                                                                     {"gameData", R"({"gold":12})"}}));
}

TEST_F(SceneFlow, ABrokenBaseSceneOrLanguageFileStopsStartUpNamingTheFile) {
    namespace fs = std::filesystem;
    struct Case {
        const char* file;
        const char* text;
    };
    // The first and last texts are JSON cut off in the middle; the second is well-formed and must
    // be refused for its content.
    for (const Case c : {Case{"Scenes/BaseScene.json", "{\"rarityColors\": ["},
                         Case{"Scenes/BaseScene.json", "{\"rarityColors\": [\"#FFF\"]}"},
                         Case{"Languages/english.json", "[1, 2"}}) {
        SCOPED_TRACE(c.text);
        const fs::path dir = fs::temp_directory_path() / ("mb-broken-" + std::to_string(::getpid()));
        // Clears what an aborted run or the previous row left behind, since the copy does not
        // overwrite existing files.
        fs::remove_all(dir);
        fs::copy(MARROWBECK_CONTENT_DIR, dir, fs::copy_options::recursive);
        // Opening the stream truncates the copied file, and the temporary closes at the end of the
        // statement, so the broken text is on disk before the boot reads it.
        std::ofstream(dir / c.file) << c.text;
        mb::test::TestGame::Options options;
        // Keeps the constructor from booting, so that the content directory can be changed before
        // BootGame is called by hand.
        options.boot = false;
        mb::test::TestGame game(options);
        engine::Paths::SetContentDir(dir.string());
        std::string error;
        EXPECT_FALSE(mb::BootGame(error));
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        fs::remove_all(dir);
    }
}
