/*
 * Brings the engine's global state to a known start, opens preferences and a headless backend, and
 * optionally boots the game; the destructor takes this down again. In between, time moves only
 * when a test asks for frames, each advancing by kStep. The input helpers queue events and then
 * run the frames that consume them.
 */
#include "TestGame.hpp"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "Seams.hpp"
#include "app/GameBoot.hpp"
#include "engine/Application.hpp"
#include "engine/Input.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb::test {
namespace {
std::string FreshDataDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates games
    // within one process.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marrowbeck-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may already have this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

TestGame::TestGame() : TestGame(Options{}) {}

TestGame::TestGame(Options options) {
    engine::Runtime::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Resources::UnloadAll();
    engine::Input::Reset();
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    ownsDataDir_ = options.dataDir.empty();
    dataDir_ = ownsDataDir_ ? FreshDataDir() : options.dataDir;
    engine::Paths::SetDataDir(dataDir_);
    std::string error;
    if (!engine::Prefs::Open(options.prefsPath, &error)) throw std::runtime_error("test prefs: " + error);
    engine::Random::InitState(options.seed);
    backend_ = engine::CreateHeadlessBackend();
    if (!backend_->Open(engine::BackendConfig{}, error)) throw std::runtime_error("test backend: " + error);
    engine::Application::WireFrame(*backend_);
    if (options.boot && !BootGame(error)) throw std::runtime_error("boot: " + error);
}

TestGame::~TestGame() {
    engine::Runtime::Reset();
    ResetSeams();
    engine::Application::UnwireFrame();
    engine::SceneManager::ClearRegistry();
    engine::Resources::UnloadAll();
    engine::Prefs::Close();
    backend_->Close();
    // A folder passed in by the test is kept, so a later TestGame can open it again.
    if (ownsDataDir_) {
        // With an error code, a failed removal does not throw a filesystem error out of the
        // destructor, which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestGame::RunFrames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Runtime::Get().Frame(kStep);
}

void TestGame::RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.03 s is 1.8 steps and gives 2 frames, while 0.005
    // s gives none.
    const int frames = static_cast<int>(seconds / kStep + 0.5f);
    RunFrames(frames);
}

bool TestGame::RunUntil(const std::function<bool()>& predicate, int limitFrames) {
    for (int i = 0; i < limitFrames; ++i) {
        if (predicate()) return true;
        RunFrames(1);
    }
    // Checks once more after the last frame, so a condition met by that frame still counts.
    return predicate();
}

bool TestGame::Press(std::string_view objectName) {
    if (!engine::UiSystem::Press(objectName)) return false;
    RunFrames(2);  // down in one frame, up in the next
    return true;
}

void TestGame::Tap(float x, float y) {
    engine::Input::QueuePointerMove({x, y});
    engine::Input::QueueButton(0, true);
    engine::Input::QueueButton(0, false);
    RunFrames(2);
}

}  // namespace mb::test
