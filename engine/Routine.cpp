/*
 * Builds the awaiters that routines co_await. An awaiter carries its wait until the coroutine
 * suspends; await_suspend then copies it into the promise with the current frame and clock
 * reading, where Runtime::RunRoutines finds it. Handles hold a weak reference, so an expired state
 * counts as not running and stopping it does nothing.
 */
#include "engine/Routine.hpp"

#include "engine/Runtime.hpp"
#include "engine/Time.hpp"

namespace engine {

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->done;
}

void RoutineHandle::Stop() const {
    if (auto s = state_.lock()) Runtime::Get().StopRoutine(s);
}

namespace detail {
bool WaitAwaiter::await_ready() const {
    // A routine stopped while it ran (by its own step or by this very check) goes no further.
    const auto stopped = [] {
        const RoutineState* current = Runtime::Get().currentRoutine();
        return current && current->stopped;
    };
    // Not ready means the coroutine suspends and control returns to ResumeRoutine, which frees the
    // stopped routine.
    if (stopped()) return false;
    switch (wait.kind) {
        case WaitKind::UNTIL:
            return wait.predicate() && !stopped();
        case WaitKind::WHILE:
            return !wait.predicate() && !stopped();
        default:
            return false;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    Wait& w = h.promise().wait;
    w = wait;
    w.frameBegun = Time::frameCount;
    // Scaled and real time drift apart, so the start is read from the clock CheckWait compares
    // with.
    w.begun = wait.kind == WaitKind::REAL_SECONDS ? Time::unscaledTimeExact : Time::timeExact;
}
}  // namespace detail

namespace {
detail::WaitAwaiter Timed(detail::WaitKind kind, float seconds) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.duration = seconds;
    return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() {
    return Timed(detail::WaitKind::NEXT_FRAME, 0);
}
detail::WaitAwaiter Seconds(float s) {
    return Timed(detail::WaitKind::SECONDS, s);
}
detail::WaitAwaiter RealSeconds(float s) {
    return Timed(detail::WaitKind::REAL_SECONDS, s);
}
detail::WaitAwaiter Until(std::function<bool()> predicate) {
    auto a = Timed(detail::WaitKind::UNTIL, 0);
    a.wait.predicate = std::move(predicate);
    return a;
}
detail::WaitAwaiter While(std::function<bool()> predicate) {
    auto a = Timed(detail::WaitKind::WHILE, 0);
    a.wait.predicate = std::move(predicate);
    return a;
}
detail::WaitAwaiter WaitFor(RoutineHandle routine) {
    // An empty handle counts as finished, so waiting on it does not suspend.
    return Until([routine] { return !routine.Running(); });
}

}  // namespace engine
