/*
 * Carries a float to its end value in a coroutine that wakes each frame and works out the value
 * afresh from the clock. The coroutine and the handles share one state: Kill and OnComplete write
 * to it, while Run and Finish act on it. Callbacks may kill the tween from inside, so `killed` is
 * checked again after each update callback and each wait.
 */
#include "engine/media/Tween.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace detail {
struct TweenState {
    float from = 0, to = 0;
    double seconds = 0;
    double begun = 0;
    Ease ease = Ease::LINEAR;
    Tween::Update onUpdate;
    std::function<void()> onComplete;
    RoutineHandle routine;
    bool completed = false;
    bool killed = false;
};
}  // namespace detail

namespace {
// The same allowance the engine's seconds-waits give float frame sums.
constexpr double kTolerance = 1e-6;

// Owns the tweens nobody else does; lives in the base scene so scene changes do not end them.
class TweenRunner : public Component {
    ENGINE_COMPONENT(TweenRunner)
};

Component* Runner() {
    static Ref<TweenRunner> runner;
    if (runner) return runner.get();
    if (!SceneManager::BaseScene()) {
        Log::Error("Tween: no scene is loaded to run it in");
        return nullptr;
    }
    GameObject* object = GameObject::Create("TweenRunner");
    SceneManager::DontDestroyOnLoad(object);
    runner = object->AddComponent<TweenRunner>();
    return runner.get();
}

// Passes the end value itself rather than a computed one, so it is exact. An update callback that
// kills the tween here also cancels its completion.
void Finish(detail::TweenState& s) {
    if (s.onUpdate) s.onUpdate(s.to);
    if (s.killed) return;
    s.completed = true;
    if (s.onComplete) s.onComplete();
}

// Takes the state by value: the coroutine's own copy keeps it alive when no handle is left.
Routine Run(std::shared_ptr<detail::TweenState> s) {
    if (s->seconds <= kTolerance) {
        Finish(*s);
        co_return;
    }
    if (s->onUpdate) s->onUpdate(s->from);
    while (!s->killed) {
        co_await NextFrame();
        if (s->killed) co_return;
        // Measured from the start rather than summed, so rounding does not build up over the
        // frames.
        const double elapsed = Time::timeExact - s->begun;
        if (elapsed >= s->seconds - kTolerance) {
            Finish(*s);
            co_return;
        }
        // A stopped clock has nothing new to show.
        if (Time::deltaTime == 0) continue;
        const float t = static_cast<float>(elapsed / s->seconds);
        // OUT_BACK goes above 1, and a clamping lerp would cut off its overshoot.
        if (s->onUpdate) s->onUpdate(mathf::LerpUnclamped(s->from, s->to, Evaluate(s->ease, t)));
    }
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = mathf::Clamp01(t);
    switch (ease) {
        case Ease::LINEAR:
            return t;
        case Ease::IN_QUAD:
            return t * t;
        case Ease::OUT_QUAD:
            return t * (2 - t);
        case Ease::IN_OUT_QUAD:
            // The halves meet at 0.5: a `t` of 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::IN_CUBIC:
            return t * t * t;
        case Ease::OUT_CUBIC: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::IN_OUT_CUBIC: {
            const float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case Ease::OUT_BACK: {
            // Overshoots by about a tenth before settling.
            constexpr float c = 1.70158f;
            const float u = t - 1;
            // At t = 0.5, u is -0.5 and the result is about 1.088; t = 0 gives 0 and t = 1 gives
            // 1.
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
    }
    return t;
}

void TweenHandle::Kill() const {
    // With the check in Finish, this keeps a tween from being both completed and killed.
    if (!state_ || state_->completed) return;
    state_->killed = true;
    state_->routine.Stop();
}

bool TweenHandle::IsActive() const {
    return state_ && !state_->killed && !state_->completed && state_->routine.Running();
}

const TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) const {
    if (!state_) return *this;
    // A tween of no length has finished before the caller gets its handle, so a callback stored
    // now would never run.
    if (state_->completed) {
        if (callback) Guarded("tween completion", callback);
    } else {
        state_->onComplete = std::move(callback);
    }
    return *this;
}

TweenHandle Tween::Value(Component& owner, float from, float to, float seconds, Update onUpdate, Ease ease) {
    auto s = std::make_shared<detail::TweenState>();
    s->from = from;
    s->to = to;
    s->seconds = seconds;
    s->begun = Time::timeExact;
    s->ease = ease;
    s->onUpdate = std::move(onUpdate);
    s->routine = owner.StartRoutine(Run(s), "Tween");
    return TweenHandle(std::move(s));
}

TweenHandle Tween::Value(float from, float to, float seconds, Update onUpdate, Ease ease) {
    Component* runner = Runner();
    if (!runner) return {};
    return Value(*runner, from, to, seconds, std::move(onUpdate), ease);
}

}  // namespace engine
