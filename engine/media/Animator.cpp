/*
 * Runs a state machine whose current state plays one clip. Each Update moves the playhead through
 * Advance, which tries transitions, then has PlayStretch apply curves and send events, splitting
 * the step wherever a looping clip wraps. Every state change goes through Enter, which rewinds the
 * clip and bumps serial_. Event handlers may call back into the animator, so code that sends
 * events compares serial_ before going on.
 */
#include "engine/media/Animator.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/media/AnimatedProperty.hpp"

namespace engine {

namespace {
// Frame times are float sums: an event this close to the playhead counts as passed.
constexpr double kTolerance = 1e-5;
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::Animator(const Animator& o) : Component(o), speed(o.speed) {
    SetController(o.controller_);
}

// With no controller, or a default name that matches no state, the index is -1; Current then
// returns null and Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Enter(controller_ ? controller_->DefaultStateIndex() : -1);
}

// An unknown name is logged and leaves the current state playing. Naming the current state
// restarts it.
void Animator::Play(const std::string& stateName) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Log::Error("Animator" + (controller_ ? " '" + controller_->name + "'" : std::string()) +
                   " has no state '" + stateName + "'");
        return;
    }
    Enter(state);
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}

void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const std::string& Animator::GetCurrentStateName() const {
    static const std::string none;
    const AnimatorState* s = Current();
    return s ? s->name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* s = Current();
    return s && s->name == stateName;
}

float Animator::normalizedTime() const {
    const AnimatorState* s = Current();
    // A state with a zero-length clip counts as finished and reports 1; having no state reports 0.
    if (!s || s->clip.length <= 0) return s ? 1.0f : 0.0f;
    return static_cast<float>(time_ / s->clip.length);
}

void Animator::Update() {
    Advance(static_cast<double>(Time::deltaTime) * speed);
}

const AnimatorState* Animator::Current() const {
    return controller_ && current_ >= 0 ? &controller_->states[current_] : nullptr;
}

void Animator::Enter(int state) {
    current_ = state;
    time_ = 0;
    fresh_ = true;
    ++serial_;
}

void Animator::Advance(double seconds) {
    // A stopped clock stops everything, transitions included.
    if (!Current() || !(seconds > 0)) return;
    const AnimationClip* clip = &Current()->clip;
    // Tried before time moves, so a trigger set since the last update acts at once and the whole
    // step plays in the new state. The clip pointer must then be fetched again.
    if (TryTransitions(!clip->loop && time_ >= clip->length - kTolerance)) clip = &Current()->clip;

    double target = time_ + seconds;
    if (clip->loop && clip->length > 0) {
        // For a clip of length 1 at 0.9, a step of 0.25 gives target 1.15: play to 1.0, rewind,
        // then play to 0.15. A step spanning several cycles fires the events of each. If an event
        // or a transition changes state on the way, the rest of the step is dropped.
        while (target >= clip->length - kTolerance) {
            target -= clip->length;
            if (!PlayStretch(clip->length)) return;
            if (TryTransitions(true)) return;
            time_ = 0;
            fresh_ = true;
        }
        // The tolerance can wrap slightly early and leave target just below zero, hence the clamp.
        PlayStretch(std::max(0.0, target));
        return;
    }
    // A finished clip stays at its length: later updates reapply its final curve values but pass
    // no new events.
    const bool ends = target >= clip->length - kTolerance;
    if (!PlayStretch(ends ? clip->length : target)) return;
    if (ends) TryTransitions(true);
}

bool Animator::PlayStretch(double to) {
    const unsigned serial = serial_;
    const AnimationClip& clip = Current()->clip;
    const double from = time_;
    const bool includeStart = fresh_;
    fresh_ = false;
    // Set before curves and events run, so a handler that asks for stateTime sees the new
    // playhead.
    time_ = to;
    ApplyCurves();
    for (const AnimationEvent& e : clip.events) {
        // Both bounds lean the same way, so an event fires once. If a stretch stops at 0.499995,
        // an event at 0.5 fires there, and the next stretch, starting from 0.499995, skips it.
        const bool after = includeStart ? e.time >= from - kTolerance : e.time > from + kTolerance;
        if (!after) continue;
        // Stopping here relies on the events being sorted by time.
        if (e.time > to + kTolerance) break;
        Guarded("animation event " + e.method, [&] { gameObject().SendMessage(e.method, e.arg); });
        // Comparing serial_ also catches a handler that re-entered the same state, which current_
        // would not show.
        if (serial_ != serial) return false;
    }
    return true;
}

void Animator::ApplyCurves() const {
    const AnimationClip& clip = Current()->clip;
    const float at = static_cast<float>(time_);
    for (const AnimationCurve& curve : clip.curves)
        AnimatedProperty::Set(gameObject(), curve.property, curve.Evaluate(at));
}

// Conditions add up: the clip's end if exitTime is set, the trigger if named, and every bool. A
// bool that was never set reads as false.
bool Animator::Holds(const AnimatorTransition& t, bool clipEnded) const {
    if (t.exitTime && !clipEnded) return false;
    if (!t.trigger.empty() && !triggers_.contains(t.trigger)) return false;
    for (const BoolCondition& b : t.bools)
        if (GetBool(b.parameter) != b.value) return false;
    return true;
}

// The anyState list goes first, then the state's own; within each, the first transition that holds
// and has a known target wins.
bool Animator::TryTransitions(bool clipEnded) {
    for (const AnimatorTransition& t : controller_->anyState) {
        if (t.exitTime) continue;
        // Re-entering the playing state takes a trigger; a bool alone would restart it every frame.
        if (t.trigger.empty() && IsInState(t.to)) continue;
        if (Holds(t, false) && Take(t)) return true;
    }
    for (const AnimatorTransition& t : Current()->transitions) {
        // A transition with no condition at all waits for the clip's end.
        const bool unconditional = t.trigger.empty() && t.bools.empty();
        if ((unconditional && !clipEnded) || !Holds(t, clipEnded)) continue;
        if (Take(t)) return true;
    }
    return false;
}

bool Animator::Take(const AnimatorTransition& t) {
    const int to = controller_->FindState(t.to);
    if (to < 0) {
        Log::Error("Animator" + (controller_->name.empty() ? std::string() : " '" + controller_->name + "'") +
                   ": a transition goes to the unknown state '" + t.to + "'");
        return false;
    }
    // Only the trigger that was used is cleared; others stay set for later states. A failed lookup
    // above returns before this and keeps the trigger.
    if (!t.trigger.empty()) triggers_.erase(t.trigger);
    Enter(to);
    return true;
}

const MethodTable& Animator::Methods() const {
    static const MethodTable table = MethodTable(Component::Methods())
                                         .Add("Play", &Animator::Play)
                                         .Add("SetTrigger", &Animator::SetTrigger)
                                         .Add("ResetTrigger", &Animator::ResetTrigger);
    return table;
}

}  // namespace engine
