// The costs of the game as a whole, headless on the fixed 1/60 s clock: start-up to an interactive
// main menu, one whole run of each class played by the run bot (from the menu to the game-over
// screen), and saving and loading every record on a file store.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "app/sim/SimRun.hpp"
#include "app/sim/SimSession.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Log.hpp"

namespace {
using namespace mb;

// The label and the process id keep the benchmarks, and processes running at the same time, out of
// each other's folders.
std::string DataDir(const char* what) {
    return (std::filesystem::temp_directory_path() /
            ("marrowbeck-bench-" + std::string(what) + "-" + std::to_string(::getpid())))
        .string();
}

// The values follow the field order of SessionSetup: store folder, content folder, seed 1, and a
// fixed date so that the device clock is the same in every session.
sim::SessionSetup Setup(const std::string& dataDir) {
    return {dataDir, MARROWBECK_CONTENT_DIR, 1, sim::SimRun::DefaultDate()};
}

// Allows 2000 frames, about 33 seconds of game time. If they run out without a fault, the result
// is false with an empty fault text, so the caller's message ends after "no menu: ".
bool ReachMenu(sim::SimSession& session) {
    for (int frame = 0; frame < 2000 && session.Fault().empty(); ++frame) {
        if (sim::SimSession::MenuSettled()) return true;
        session.Frame();
    }
    return false;
}

void BM_StartUpToMenu(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string dataDir = DataDir("startup");
    for (auto _ : state) {
        // Holding the session in an optional lets it be torn down at a chosen point, while the
        // clock is paused, instead of at the end of the loop body inside the timing.
        std::optional<sim::SimSession> session;
        session.emplace(Setup(dataDir));
        if (!ReachMenu(*session)) {
            state.SkipWithError(("no menu: " + session->Fault()).c_str());
            break;
        }
        // The teardown is not start-up.
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_StartUpToMenu)->Unit(benchmark::kMillisecond);

void BM_WholeRun(benchmark::State& state) {
    engine::Log::SetEcho(false);
    static const char* const classNames[] = {"WARRIOR", "WARLOCK", "PALADIN"};
    state.SetLabel(classNames[state.range(0)]);
    sim::RunSetup setup;
    // The benchmark argument is the class number as well as the index of the label above, so the
    // two orders must agree.
    setup.playerClass = static_cast<int>(state.range(0));
    setup.dataDir = DataDir("run");
    setup.contentDir = MARROWBECK_CONTENT_DIR;
    setup.date = sim::SimRun::DefaultDate();
    long long frames = 0;
    for (auto _ : state) {
        const sim::RunOutcome out = sim::SimRun::Run(setup);
        if (!out.passed) {
            state.SkipWithError(("run failed: " + out.fault).c_str());
            break;
        }
        frames += out.frames;
    }
    // The sum over all iterations is divided by their number, so the counter shows frames per run.
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(setup.dataDir);
}
// The range includes both ends, giving one benchmark for each of 0, 1 and 2. The fixed single
// iteration stops the library from repeating a whole run to fill its minimum time.
BENCHMARK(BM_WholeRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveLoadRecords(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string dataDir = DataDir("records");
    sim::SimSession session(Setup(dataDir));
    if (!ReachMenu(session)) {
        state.SkipWithError(("no menu: " + session.Fault()).c_str());
        return;
    }
    SaveLoadManager& saves = *SaveLoadManager::instance;
    saves.InitializeGameData();
    saves.InitializeClass();
    // One iteration is six saves followed by six loads, so the reported time belongs to all twelve
    // calls together and not to a single record.
    for (auto _ : state) {
        saves.SaveSettingsData();
        saves.SavePlayerData();
        saves.SaveGameDataJson();
        saves.SaveOwnedCardsData();
        saves.SaveAchievementData();
        saves.SaveTutorialState();
        saves.LoadSettingsData();
        saves.LoadPlayerData();
        saves.LoadGameData();
        saves.LoadTutorialState();
        saves.LoadAchievementData();
        // The returned value is otherwise unused; this keeps the compiler from dropping it.
        benchmark::DoNotOptimize(saves.LoadOwnedCardsData());
    }
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_SaveLoadRecords)->Unit(benchmark::kMicrosecond);
}  // namespace
