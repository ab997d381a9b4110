#pragma once
// Routines: steps that wait between them, written as C++20 coroutines. A routine is owned by a
// component; its first step runs at once inside the start call, later steps resume in the
// routine phase of the frame in which their wait is over.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct RoutineState;

enum class WaitKind { NONE, NEXT_FRAME, SECONDS, REAL_SECONDS, UNTIL, WHILE };

struct Wait {
    WaitKind kind = WaitKind::NONE;
    double begun = 0;  // the clock reading when the wait began
    double duration = 0;
    long long frameBegun = 0;
    std::function<bool()> predicate;
};
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// A handle to a started routine: tells whether it still runs, and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool Running() const;
    void Stop() const;
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's routine phase.
detail::WaitAwaiter NextFrame();
// Resumes in the first frame in which the scaled time since the wait began is at least s.
detail::WaitAwaiter Seconds(float s);
// The same on real (unscaled) time.
detail::WaitAwaiter RealSeconds(float s);
// Checks at once, then once per frame, until the predicate holds.
detail::WaitAwaiter Until(std::function<bool()> predicate);
// Checks at once, then once per frame, while the predicate holds.
detail::WaitAwaiter While(std::function<bool()> predicate);
// Waits until another routine has finished.
detail::WaitAwaiter WaitFor(RoutineHandle routine);

}  // namespace engine
