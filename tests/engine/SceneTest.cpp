/*
 * Tests scene loading, unloading and wake order, and the file lookup behind Resources. The scene
 * tests register builder functions under scene names, ask for loads or unloads, step frames and
 * then look at the result. Marker and Waker append to one shared list from their lifecycle
 * methods, so a single comparison checks both which callbacks ran and in what order. The resource
 * tests step no frames: they write a small temporary directory tree, point Paths at it for the
 * length of a test and put the former directory back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"

using namespace engine;

namespace {
// Shared with the components, which have no link to the fixture. SetUp empties it, and tests clear
// it again to drop entries made by their own preparation.
std::vector<std::string> order;

class Marker : public Component {
    ENGINE_COMPONENT(Marker)
public:
    void Awake() override { order.push_back("awake " + name()); }
    void Start() override { order.push_back("start " + name()); }
};

// Loads a scene the way the game's scene flow does: ask, then wait checking at once and then
// once per frame.
class Loader : public Component {
    ENGINE_COMPONENT(Loader)
public:
    // Stays -1 until the wait ends, so a test can tell "still waiting" from any real frame count.
    long long loadedAt = -1;
    // The name is taken by value, so the coroutine frame owns it however late the body starts or
    // resumes.
    Routine Load(std::string scene) {
        auto op = SceneManager::LoadSceneAsync(scene);
        // The predicate copies op and so keeps its own handle while the routine is suspended.
        co_await Until([op] { return op->isDone; });
        loadedAt = Time::frameCount;
    }
};
}  // namespace

class Scenes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        order.clear();
        SceneManager::Register("Board", [](Scene&) {
            // Built parent first, but a component added to the first object after its children
            // exist still wakes in hierarchy order with the rest.
            GameObject* root = GameObject::Create("root");
            GameObject::Create("child", root)->AddComponent<Marker>();
            root->AddComponent<Marker>();
            GameObject::Create("second")->AddComponent<Marker>();
        });
    }
};

// Timeline: asked in frame 1, built and awake in frame 2, noticed by the waiting routine in frame
// 3.
TEST_F(Scenes, LoadIsDoneOneFrameLaterAndObjectsWakeInHierarchyOrder) {
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    RunFrames(1);
    loader->StartRoutine(loader->Load("Board"));  // asked in frame 1
    EXPECT_EQ(loader->loadedAt, -1);
    EXPECT_EQ(SceneManager::GetSceneByName("Board"), nullptr);
    RunFrames(1);
    EXPECT_NE(SceneManager::GetSceneByName("Board"), nullptr);
    // The scene is already there in this frame, yet the routine has not gone on: it looks again a
    // frame later.
    EXPECT_EQ(loader->loadedAt, -1);
    // Markers were added in the order child, root, second, but the list has root before child. No
    // start entry is here yet, as first runs come in the next frame.
    EXPECT_EQ(order, (std::vector<std::string>{"awake root", "awake child", "awake second"}));
    RunFrames(1);
    EXPECT_EQ(loader->loadedAt, 3);
    EXPECT_EQ(order.back(), "start second");  // first runs happen before the waiting routine goes on
}

TEST_F(Scenes, UnloadDestroysTheScenesObjectsButKeepsThoseKeptAcrossLoads) {
    SceneManager::LoadSceneAsync("Board");
    RunFrames(1);
    Scene* board = SceneManager::GetSceneByName("Board");
    ASSERT_NE(board, nullptr);
    // A Ref compares equal to null once its object is destroyed, so it can be checked after the
    // unload, where a plain pointer would dangle.
    Ref<GameObject> root(board->FindRoot("root"));
    Ref<GameObject> kept(board->FindRoot("second"));
    // Must come before the unload runs, or "second" would go with the rest of Board.
    SceneManager::DontDestroyOnLoad(kept.get());
    auto op = SceneManager::UnloadSceneAsync("Board");
    EXPECT_FALSE(op->isDone);
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(root, nullptr);
    EXPECT_NE(kept, nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Board"), nullptr);
}

TEST_F(Scenes, ParentlessCopiesGoToTheActiveScene) {
    SceneManager::LoadSceneAsync("Board");
    RunFrames(1);
    GameObject* tmpl = GameObject::CreateTemplate("effect");
    // Board is loaded but not active at this point: loading alone does not redirect new objects.
    EXPECT_EQ(Instantiate(*tmpl)->scene(), SceneManager::BaseScene());
    ASSERT_TRUE(SceneManager::SetActiveScene("Board"));
    GameObject* copy = Instantiate(*tmpl);
    EXPECT_EQ(copy->scene()->name(), "Board");
}

TEST_F(Scenes, AnUnknownSceneFailsWithoutFreezingTheWaiter) {
    Log::SetEcho(false);
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    RunFrames(1);
    Log::SetEcho(true);
    // Both flags are set. A waiter that polls isDone, as Loader does, goes on, and has to read
    // failed to learn that there is no scene.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
}

namespace {
// Writes its creation, enabling and first run into the order.
class Waker : public Component {
    ENGINE_COMPONENT(Waker)
public:
    void Awake() override { order.push_back("awake " + name()); }
    void OnEnable() override { order.push_back("enable " + name()); }
    void Start() override { order.push_back("start " + name()); }
};

// Counts its own OnDestroy calls and can leave something behind while it goes.
class Leaver : public Component {
    ENGINE_COMPONENT(Leaver)
public:
    // Points to a counter owned by the test, which must outlive the component. Null means no
    // counting.
    int* destroyed = nullptr;
    bool leaveObjects = false;
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
        if (!leaveObjects) return;
        GameObject::Create("left behind")->AddComponent<Waker>();
        SceneManager::DontDestroyOnLoad(GameObject::Create("kept"));
    }
};
}  // namespace

TEST_F(Scenes, ASceneBuildWakesWhatItAddsOrShowsOutsideItself) {
    GameObject* host = GameObject::Create("host");
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    // The object is inactive, so Awake is put off until it is first shown, which the Popup builder
    // does.
    hidden->AddComponent<Waker>();  // never awoken yet
    GameObject* shownBefore = GameObject::Create("shownBefore");
    shownBefore->AddComponent<Waker>();
    RunFrames(1);
    shownBefore->SetActive(false);  // started, then hidden
    order.clear();
    // The three objects exist before the load and belong to no part of Popup, so the builder
    // reaches out of the scene it is building.
    SceneManager::Register("Popup", [host, hidden, shownBefore](Scene&) {
        GameObject::Create("under", host)->AddComponent<Waker>();
        host->AddComponent<Waker>();
        hidden->SetActive(true);
        shownBefore->SetActive(true);
    });
    SceneManager::LoadSceneAsync("Popup");
    RunFrames(1);
    // Here the order is that of the builder's own steps, not of the hierarchy: "under" wakes
    // before its parent host. Awake and enable come as a pair, while shownBefore woke long ago and
    // gets enable alone.
    EXPECT_EQ(order, (std::vector<std::string>{"awake under", "enable under", "awake host", "enable host",
                                               "awake hidden", "enable hidden", "enable shownBefore"}));
    order.clear();
    RunFrames(1);
    // shownBefore is absent because its first run took place before it was hidden; Start does not
    // repeat.
    EXPECT_EQ(order, (std::vector<std::string>{"start under", "start host", "start hidden"}));
}

TEST_F(Scenes, UnloadingRunsEachOnDestroyOnceAndLeavesNothingBehind) {
    int destroyed = 0;
    SceneManager::Register("Fight", [&destroyed](Scene&) {
        GameObject* root = GameObject::Create("root");
        auto* leaver = GameObject::Create("child", root)->AddComponent<Leaver>();
        leaver->destroyed = &destroyed;
        leaver->leaveObjects = true;
    });
    SceneManager::LoadSceneAsync("Fight");
    RunFrames(1);
    ASSERT_TRUE(SceneManager::SetActiveScene("Fight"));
    Scene* fight = SceneManager::GetSceneByName("Fight");
    // Two paths to destruction meet in one frame, this request and the unload. The counter must
    // still end at 1.
    Destroy(fight->Find("child"));  // asked in the frame of the unload
    SceneManager::UnloadSceneAsync("Fight");
    order.clear();
    RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    // What its OnDestroy made while the scene went went with it, unless it was kept.
    EXPECT_EQ(order, (std::vector<std::string>{"awake left behind", "enable left behind"}));
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 1u);
    // Fight was the active scene, so its unload has to hand that role back to the base scene.
    EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::BaseScene());
    ASSERT_EQ(SceneManager::BaseScene()->roots().size(), 1u);
    EXPECT_EQ(SceneManager::BaseScene()->roots().front()->name, "kept");
    RunFrames(2);
    EXPECT_EQ(order.size(), 2u);  // it never runs
}

class ResourcesTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::string previous;
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("mb-res-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        // B.json and b.json differ in case only, so the tree needs a case-sensitive file system to
        // hold all five files.
        for (const char* f :
             {"Cards/b.json", "Cards/a.json", "Cards/Z/c.json", "Cards/B.json", "Cards/readme.txt"}) {
            std::filesystem::create_directories((dir / f).parent_path());
            std::ofstream(dir / f) << "{\"name\":\"" << f << "\"}";
        }
        previous = Paths::ContentDir();
        Paths::SetContentDir(dir.string());
        // Done after the switch, so that no asset cached from the former directory can answer for
        // a path in this one.
        Resources::UnloadAll();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Paths::SetContentDir(previous);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(ResourcesTest, ListingIsSortedByPathInByteOrder) {
    std::vector<std::string> paths;
    for (auto& f : Resources::List("Cards"))
        paths.push_back(f.path);
    // Bytes rank capitals before small letters: B (66), Z (90), a (97), b (98). Paths carry no
    // extension, and without one being asked for, readme.txt is left out.
    EXPECT_EQ(paths, (std::vector<std::string>{"Cards/B", "Cards/Z/c", "Cards/a", "Cards/b"}));
}

TEST_F(ResourcesTest, AnAssetWithTwoFilesIsListedOnceAsItLoads) {
    // Now a.json and a.txt share the path Cards/a. The text file wins, so six files give five
    // entries.
    std::ofstream(dir / "Cards/a.txt") << "text";
    std::vector<std::string> listed;
    for (auto& f : Resources::List("Cards", TextAsset::kExtension))
        listed.push_back(f.path + f.extension);
    EXPECT_EQ(listed, (std::vector<std::string>{"Cards/B.json", "Cards/Z/c.json", "Cards/a.txt",
                                                "Cards/b.json", "Cards/readme.txt"}));
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Cards").size(), 5u);
    EXPECT_EQ(Resources::LoadText("Cards/a")->text, "text");
}

TEST_F(ResourcesTest, OneSharedMutableAssetPerPathAndMissingIsNone) {
    auto a = Resources::LoadText("Cards/a");
    ASSERT_NE(a, nullptr);
    a->text = "changed";
    // The second load returns the same object, so an edit made through one handle is seen by every
    // later load until Unload.
    EXPECT_EQ(Resources::LoadText("Cards/a")->text, "changed");
    EXPECT_EQ(Resources::LoadText("Cards/none"), nullptr);
    EXPECT_EQ(Resources::LoadText("../etc/passwd"), nullptr);
    Resources::Unload("Cards/a");
    EXPECT_NE(Resources::LoadText("Cards/a")->text, "changed");
}
