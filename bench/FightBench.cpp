// The cost of one headless fight against the first line-up's enemy: from entering the line-up to
// ENDOFCOMBAT, playing every affordable card and ending turns, on the fixed 1/60 s clock. The
// boot and the way to the menu are left out of the timing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameBoot.hpp"
#include "combat/BoardManager.hpp"
#include "combat/CardObject.hpp"
#include "combat/GameManager.hpp"
#include "core/MasterManager.hpp"
#include "core/SaveLoadManager.hpp"
#include "enemies/Enemy.hpp"
#include "engine/Application.hpp"
#include "engine/Backend.hpp"
#include "engine/Device.hpp"
#include "engine/Log.hpp"
#include "engine/Paths.hpp"
#include "engine/Prefs.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "run/DirectFight.hpp"

namespace {
using namespace mb;

void Frame() {
    engine::Runtime::Get().Frame(1.0f / 60);
}

bool RunUntil(const std::function<bool()>& done, int limit = 20000) {
    for (int i = 0; i < limit && !done(); ++i)
        Frame();
    return done();
}

bool Idle() {
    const BoardManager* board = BoardManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    return board && game && board->effectQueue.empty() && MasterManager::instance->lockCount == 0 &&
           board->currentState == BoardManager::BoardState::WAITING;
}

void BM_WholeFight(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Device::SetSystemLanguageOverride("english");
    engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
    auto backend = engine::CreateHeadlessBackend();
    std::string error;
    backend->Open(engine::BackendConfig{}, error);
    engine::Application::WireFrame(*backend);
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::Reset();
        engine::SceneManager::ClearRegistry();
        engine::Resources::UnloadAll();
        engine::Prefs::Open(":memory:", &error);
        engine::Random::InitState(1);
        if (!BootGame(error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        RunUntil([] {
            const MasterManager* m = MasterManager::instance.get();
            return m && m->currentState == MasterManager::State::MAINMENU && !m->isLoading &&
                   m->lockCount == 0;
        });
        GameData& run = SaveLoadManager::Get().gameData;
        run.maxEnergy = 3;
        run.maxHp = 70;
        run.currentHp = 70;
        run.drawCount = 5;
        run.relicDataList.emplace();
        run.curseDataList.emplace();
        run.baseLibraryCardList = std::vector<std::string>(10, "Slash");
        const long long start = engine::Time::frameCount;
        state.ResumeTiming();

        StartFightDirectly("Act1_1");
        for (int step = 0; step < 200; ++step) {
            RunUntil([] {
                return Idle() && (GameManager::instance->currentState == GameState::PLAYERTURN ||
                                  GameManager::instance->currentState == GameState::ENDOFCOMBAT);
            });
            GameManager& game = *GameManager::instance;
            if (game.currentState == GameState::ENDOFCOMBAT) break;
            BoardManager& board = *BoardManager::instance;
            const std::vector<CardObject*> held = board.GetCardsHeld();
            if (!held.empty() && held.front()->CheckCastCost() && !board.enemyList.empty())
                held.front()->PlayCard(board.enemyList.front().get());
            else
                game.OnEndTurnButtonPressed();
            Frame();
        }
        frames += engine::Time::frameCount - start;

        state.PauseTiming();
        engine::Runtime::Reset();
        engine::Prefs::Close();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    engine::Application::UnwireFrame();
    backend->Close();
}
BENCHMARK(BM_WholeFight)->Unit(benchmark::kMillisecond);
}  // namespace
