#pragma once
// An Animator's state machine as content: states that each play a clip, and the transitions
// between them. Loaded from content/Animations/<name>.json (one shared asset per path) or built
// in code. Read-only while animators use it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "engine/Value.hpp"

namespace engine {

// A call by name on the animated object when the playhead passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string method;
    Value arg;
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// Linear keys on one named property (see AnimatedProperty); held flat before the first key and
// after the last.
struct AnimationCurve {
    std::string property;
    std::vector<Keyframe> keys;  // sorted by time
    float Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;  // sorted by time
    std::vector<AnimationCurve> curves;
};

struct BoolCondition {
    std::string parameter;
    bool value = true;
};

// Taken when every condition holds: the trigger is set (and is used up), the bools have their
// values and, with exitTime, the clip has reached its end.
struct AnimatorTransition {
    std::string to;
    std::string trigger;  // empty: none needed
    std::vector<BoolCondition> bools;
    bool exitTime = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;  // tried in order
};

class AnimatorController {
public:
    static constexpr std::string_view kExtension = ".json";
    // Throws ContentError naming the file and the field.
    static std::shared_ptr<AnimatorController> LoadAsset(const AssetFile& file);
    // The same from JSON text; `source` names it in errors.
    static std::shared_ptr<AnimatorController> Parse(const Json& json, std::string_view source);

    std::string name;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;
    // Trigger or bool transitions taken from whichever state is playing.
    std::vector<AnimatorTransition> anyState;

    // Adds a state; the returned reference is valid until the next AddState.
    AnimatorState& AddState(std::string stateName, AnimationClip clip);
    // -1 when there is no such state.
    int FindState(std::string_view stateName) const;
    // The state an animator starts in; -1 when there are none.
    int DefaultStateIndex() const;
};

}  // namespace engine
