// The cost of one frame: many objects with one Update each, a frame full of waiting routines, and
// the frame in which many objects that run routines are hidden or destroyed at once (a fight's
// end); that last cost grows linearly with the number of objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

using namespace engine;

namespace {
class Ticker : public Component {
    ENGINE_COMPONENT(Ticker)
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Waiter : public Component {
    ENGINE_COMPONENT(Waiter)
public:
    int steps = 0;
    // Waits stride frames, counts a step, then waits 0.05 s, which is about three frames at 1/60
    // s. It never ends by itself, so it runs until its object goes or the runtime is reset.
    Routine Loop(int stride) {
        for (;;) {
            for (int i = 0; i < stride; ++i)
                co_await NextFrame();
            ++steps;
            co_await Seconds(0.05f);
        }
    }
};

// Resetting before registering keeps objects of an earlier benchmark out of this one. The scene is
// empty, so the only objects are those the benchmark creates.
void FreshBase() {
    Runtime::Reset();
    SceneManager::ClearRegistry();
    SceneManager::Register("Bench", [](Scene&) {});
    SceneManager::LoadBaseScene("Bench");
}

void BM_FrameWithUpdates(benchmark::State& state) {
    FreshBase();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i)
        GameObject::Create("o")->AddComponent<Ticker>();
    // The first frame after creation is run untimed, so any work done once for new objects stays
    // out of the result.
    Runtime::Get().Frame(1.0f / 60);
    for (auto _ : state)
        Runtime::Get().Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    Runtime::Reset();
}
BENCHMARK(BM_FrameWithUpdates)->Arg(10000);

void BM_FrameWithRoutines(benchmark::State& state) {
    FreshBase();
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        // Strides of 1, 2 and 3 in turn keep the routines from all moving on in the same frame.
        w->StartRoutine(w->Loop(1 + i % 3));
    }
    for (auto _ : state)
        Runtime::Get().Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * n);
    Runtime::Reset();
}
BENCHMARK(BM_FrameWithRoutines)->Arg(2000);

// Objects each running a routine, made outside the timing.
std::vector<GameObject*> MakeWaiters(int n) {
    std::vector<GameObject*> objects;
    objects.reserve(n);
    for (int i = 0; i < n; ++i) {
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop(1));
        objects.push_back(&w->gameObject());
    }
    Runtime::Get().Frame(1.0f / 60);
    return objects;
}

void BM_DestroyManyInOneFrame(benchmark::State& state) {
    FreshBase();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const auto objects = MakeWaiters(n);
        state.ResumeTiming();
        for (GameObject* o : objects)
            Destroy(o);
        // The frame is timed together with the Destroy calls, so clean-up put off until the frame
        // is counted too.
        Runtime::Get().Frame(1.0f / 60);
    }
    state.SetComplexityN(n);
    Runtime::Reset();
}
BENCHMARK(BM_DestroyManyInOneFrame)->RangeMultiplier(2)->Range(1000, 8000)->Complexity(benchmark::oN);

// Only the SetActive calls are timed. The objects are then destroyed with the clock paused, so
// they do not pile up from one iteration to the next.
void BM_HideMany(benchmark::State& state) {
    FreshBase();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const auto objects = MakeWaiters(n);
        state.ResumeTiming();
        for (GameObject* o : objects)
            o->SetActive(false);
        state.PauseTiming();
        for (GameObject* o : objects)
            Destroy(o);
        Runtime::Get().Frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    Runtime::Reset();
}
// The sizes grow by powers of two between the two ends, and the measured times are fitted to a
// straight line in the number of objects.
BENCHMARK(BM_HideMany)->RangeMultiplier(2)->Range(1000, 8000)->Complexity(benchmark::oN);
}  // namespace
