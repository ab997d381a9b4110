#pragma once
// Animator: plays an AnimatorController on its object. Each frame (Update) the current state's
// clip advances by Time::deltaTime x speed, so time scale 0 freezes it; clip events call methods
// by name on the object (SendMessage) as the playhead passes them, and clip curves drive named
// properties. Transitions follow triggers, bools and clip ends. Owned by its GameObject.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/media/AnimatorController.hpp"

namespace engine {

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    // A copy starts over in the default state with no parameters set.
    Animator(const Animator& o);

    // Multiplies the clock; 0 (or less) holds the animator still.
    float speed = 1;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Starts over in the controller's default state; parameters are kept.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Jumps to a state from its start (its events at 0 fire on the next update).
    void Play(const std::string& stateName);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // Empty when there is no controller.
    const std::string& GetCurrentStateName() const;
    bool IsInState(std::string_view stateName) const;
    // Seconds into the current state's clip (within the current cycle when it loops).
    float stateTime() const { return static_cast<float>(time_); }
    // The playhead over the clip's length: 0 to 1 (a looping clip starts over at 0).
    float normalizedTime() const;

    void Update() override;
    const MethodTable& Methods() const override;

private:
    const AnimatorState* Current() const;
    void Advance(double seconds);
    // Plays one stretch of the clip from time_ to `to` (within one cycle); false when an event
    // moved the machine to another state.
    bool PlayStretch(double to);
    bool TryTransitions(bool clipEnded);
    bool Holds(const AnimatorTransition& t, bool clipEnded) const;
    bool Take(const AnimatorTransition& t);
    void Enter(int state);
    void ApplyCurves() const;

    std::shared_ptr<const AnimatorController> controller_;
    int current_ = -1;
    double time_ = 0;
    bool fresh_ = true;    // no update has run in this state (or cycle) yet: events at 0 are due
    unsigned serial_ = 0;  // counts state entries, so a step notices when an event moved it
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
