// The cost of one headless fight: the warrior's starting run against the first act's first
// line-up, from entering the line-up to its end, played by the simulator's fight bot on the fixed
// 1/60 s clock. The boot and the way to the menu are left out of the timing.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "app/sim/SimBot.hpp"
#include "app/sim/SimFight.hpp"
#include "app/sim/SimSession.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "run/DirectFight.hpp"

namespace {
using namespace mb;

void BM_WholeFight(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const std::string dataDir =
        (std::filesystem::temp_directory_path() / ("marrowbeck-bench-fight-" + std::to_string(::getpid())))
            .string();
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<sim::SimSession> session;
        session.emplace(sim::SessionSetup{dataDir, MARROWBECK_CONTENT_DIR, 1, std::nullopt});
        for (int i = 0; i < 2000 && !sim::SimSession::MenuSettled(); ++i)
            session->Frame();
        SaveLoadManager& saves = *SaveLoadManager::instance;
        saves.InitializeGameData();
        saves.InitializeClass();
        saves.InitializeGameMode();
        sim::SimBot bot(1);
        const long long start = engine::Time::frameCount;
        state.ResumeTiming();

        StartFightDirectly("Act1_1");
        bool died = false;
        for (int i = 0; i < 200000 && session->Fault().empty() && !sim::SimFight::Over(died); ++i) {
            bot.Act();
            session->Frame();
        }
        frames += engine::Time::frameCount - start;

        state.PauseTiming();
        if (!session->Fault().empty()) state.SkipWithError(session->Fault().c_str());
        session.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond);
}  // namespace
