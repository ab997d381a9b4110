#pragma once
// Tweens: a float carried from one value to another over scaled seconds, handed to a callback
// each frame. A tween is a routine of the component that owns it, so it advances in the routine
// phase, freezes at time scale 0, stops when its owner is destroyed or deactivated, and runs in
// start order like any other routine. Tweens without an owner belong to a hidden runner object
// in the base scene.
#include <functional>
#include <memory>

#include "engine/Routine.hpp"

namespace engine {

class Component;

enum class Ease { LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_QUAD, IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC, OUT_BACK };

// The eased fraction of a tween that is `t` (0 to 1) of the way through.
float Evaluate(Ease ease, float t);

namespace detail {
struct TweenState;
}

// A handle to a running tween; copies refer to the same tween.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenState> s) : state_(std::move(s)) {}

    // Stops it where it is; its completion callback never runs.
    void Kill() const;
    bool IsActive() const;
    // Runs when it reaches its end value; at once when it already has.
    const TweenHandle& OnComplete(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::TweenState> state_;
};

class Tween {
public:
    using Update = std::function<void(float)>;

    // The first value is passed at once; the end value in the first frame in which `seconds` of
    // scaled time have passed (at once when seconds <= 0).
    static TweenHandle Value(Component& owner, float from, float to, float seconds, Update onUpdate,
                             Ease ease = Ease::LINEAR);
    static TweenHandle Value(float from, float to, float seconds, Update onUpdate, Ease ease = Ease::LINEAR);
};

}  // namespace engine
