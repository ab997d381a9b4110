/*
 * Builds animator controllers from JSON or from code, and evaluates their curves. LoadAsset reads
 * the text and passes the parsed document to Parse, which uses Reader to convert clips, then
 * states, then transitions, and checks names across them last. Malformed content ends in a
 * ContentError, so no half-built controller is returned. The sorting done while reading is what
 * Evaluate and Animator's event loop depend on.
 */
#include "engine/media/AnimatorController.hpp"

#include <algorithm>
#include <map>

namespace engine {

namespace {
// Reads one content file, naming the file and the field in every complaint.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    // Being noreturn lets Member dereference its pointer after the check and lets Argument end
    // without a return value.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw ContentError(source_ + ": " + field + ": " + what);
    }
    // An empty field stands for the top level, so joining it with "states" gives "states" and not
    // ".states".
    static std::string Join(const std::string& field, std::string_view key) {
        return field.empty() ? std::string(key) : field + "." + std::string(key);
    }
    const Json& Member(const Json& obj, const std::string& field, std::string_view key) const {
        const Json* m = FindMember(obj, key);
        if (!m) Fail(Join(field, key), "missing");
        return *m;
    }
    float Number(const Json& obj, const std::string& field, std::string_view key) const {
        float out = 0;
        if (!ReadMember(obj, key, out)) Fail(Join(field, key), "expected a number");
        return out;
    }
    // An empty string is refused too, since empty names mean "not set" elsewhere: no trigger in a
    // transition, or the first state as default.
    std::string Text(const Json& obj, const std::string& field, std::string_view key) const {
        std::string out;
        if (!ReadMember(obj, key, out) || out.empty()) Fail(Join(field, key), "expected a name");
        return out;
    }
    void ExpectObject(const Json& j, const std::string& field) const {
        if (!j.is_object()) Fail(field, "expected an object");
    }
    void ExpectArray(const Json& j, const std::string& field) const {
        if (!j.is_array()) Fail(field, "expected a list");
    }

    AnimationClip Clip(const Json& j, const std::string& field, std::string clipName) const {
        ExpectObject(j, field);
        AnimationClip clip;
        clip.name = std::move(clipName);
        clip.length = Number(j, field, "length");
        // Zero is allowed and gives a clip that ends as soon as it plays; the negated test also
        // refuses NaN.
        if (!(clip.length >= 0)) Fail(field + ".length", "must not be negative");
        // Presence is tested first, so leaving the member out keeps the clip's default while a
        // wrong type is an error. Optional members below follow the same pattern.
        if (FindMember(j, "loop") && !ReadMember(j, "loop", clip.loop))
            Fail(field + ".loop", "expected true or false");
        if (const Json* events = FindMember(j, "events")) {
            ExpectArray(*events, field + ".events");
            for (size_t i = 0; i < events->size(); ++i) {
                const std::string at = field + ".events[" + std::to_string(i) + "]";
                const Json& e = (*events)[i];
                ExpectObject(e, at);
                AnimationEvent ev;
                ev.time = Number(e, at, "time");
                // The playhead stops at the clip's length, so an event beyond it could not fire.
                if (ev.time < 0 || ev.time > clip.length) Fail(at + ".time", "outside the clip");
                ev.method = Text(e, at, "method");
                if (const Json* arg = FindMember(e, "arg")) ev.arg = Argument(*arg, at + ".arg");
                clip.events.push_back(std::move(ev));
            }
            // PlayStretch stops at the first event past the playhead and would miss events in an
            // unsorted list. The stable sort keeps events with equal times in file order.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        if (const Json* curves = FindMember(j, "curves")) {
            ExpectObject(*curves, field + ".curves");
            for (const auto& [property, keys] : curves->items()) {
                const std::string at = field + ".curves." + property;
                ExpectArray(keys, at);
                AnimationCurve curve;
                curve.property = property;
                for (const Json& key : keys) {
                    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
                        Fail(at, "each key is [time, value]");
                    curve.keys.push_back({key[0].get<float>(), key[1].get<float>()});
                }
                if (curve.keys.empty()) Fail(at, "has no keys");
                // Evaluate searches by time and needs this order. Keys sharing a time keep their
                // file order, which makes a step: with (0,0), (1,0), (1,5), (2,5) the value is 0
                // just before 1 and 5 at 1.
                std::stable_sort(curve.keys.begin(), curve.keys.end(),
                                 [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
                clip.curves.push_back(std::move(curve));
            }
        }
        return clip;
    }

    Value Argument(const Json& arg, const std::string& field) const {
        // Integers must be tested first because is_number accepts them as well: 2 arrives as an
        // int, 2.0 as a float.
        if (arg.is_number_integer()) return Value(arg.get<int>());
        if (arg.is_number()) return Value(arg.get<float>());
        if (arg.is_string()) return Value(arg.get<std::string>());
        Fail(field, "expected an int, a float or a text");
    }

    // Keeps file order, which decides priority when several transitions hold. Target names are not
    // checked here, since they may refer to states further down the file; Parse checks them at the
    // end.
    std::vector<AnimatorTransition> Transitions(const Json& list, const std::string& field) const {
        ExpectArray(list, field);
        std::vector<AnimatorTransition> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = field + "[" + std::to_string(i) + "]";
            const Json& t = list[i];
            ExpectObject(t, at);
            AnimatorTransition tr;
            tr.to = Text(t, at, "to");
            if (FindMember(t, "trigger")) tr.trigger = Text(t, at, "trigger");
            if (FindMember(t, "exitTime") && !ReadMember(t, "exitTime", tr.exitTime))
                Fail(at + ".exitTime", "expected true or false");
            if (const Json* bools = FindMember(t, "bools")) {
                ExpectObject(*bools, at + ".bools");
                for (const auto& [param, v] : bools->items()) {
                    if (!v.is_boolean()) Fail(at + ".bools." + param, "expected true or false");
                    tr.bools.push_back({param, v.get<bool>()});
                }
            }
            out.push_back(std::move(tr));
        }
        return out;
    }

private:
    std::string source_;
};
}  // namespace

// Holds the first value before the first key and the last value after the last, and interpolates
// linearly between. With keys (0,0) and (2,10), time 0.5 is a quarter of the span and gives 2.5.
// Keys must be sorted by time.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time. The two returns above guarantee that it exists
    // and has a key before it.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0 ? mathf::LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const AssetFile& file) {
    std::string error;
    const auto json = ParseJson(file.ReadText(), &error);
    if (!json) throw ContentError(file.filePath + ": " + error);
    auto controller = Parse(*json, file.filePath);
    // Parse knows only the path, used in its messages, so the asset's name is filled in here;
    // Animator prints it in its errors.
    controller->name = file.name;
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& json, std::string_view source) {
    const Reader r(source);
    r.ExpectObject(json, "(file)");
    auto c = std::make_shared<AnimatorController>();

    // Read before the states, which refer to these clips by name. The map is local to this call.
    std::map<std::string, AnimationClip> shared;
    if (const Json* clips = FindMember(json, "clips")) {
        r.ExpectObject(*clips, "clips");
        for (const auto& [clipName, clip] : clips->items())
            shared.emplace(clipName, r.Clip(clip, "clips." + clipName, clipName));
    }

    const Json& states = r.Member(json, "", "states");
    r.ExpectArray(states, "states");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string at = "states[" + std::to_string(i) + "]";
        const Json& s = states[i];
        r.ExpectObject(s, at);
        AnimatorState state;
        state.name = r.Text(s, at, "name");
        // State names must be unique because transitions and Play find states by name. Checked
        // before the push, so a state does not clash with itself.
        if (c->FindState(state.name) >= 0) r.Fail(at + ".name", "'" + state.name + "' is used twice");
        const Json& clip = r.Member(s, at, "clip");
        if (clip.is_string()) {
            const auto it = shared.find(clip.get<std::string>());
            if (it == shared.end()) r.Fail(at + ".clip", "no clip named '" + clip.get<std::string>() + "'");
            // Copies the clip, so each state owns its own and two states can use the same shared
            // one.
            state.clip = it->second;
        } else {
            state.clip = r.Clip(clip, at + ".clip", state.name);
        }
        if (const Json* t = FindMember(s, "transitions"))
            state.transitions = r.Transitions(*t, at + ".transitions");
        // Each pass adds one state or throws, so indices in c->states match those in the file; the
        // target check below relies on that for its messages.
        c->states.push_back(std::move(state));
    }
    // With this and the defaultState check, a parsed controller has a valid default state to start
    // in.
    if (c->states.empty()) r.Fail("states", "has no states");
    if (const Json* any = FindMember(json, "anyState")) c->anyState = r.Transitions(*any, "anyState");
    if (FindMember(json, "defaultState")) c->defaultState = r.Text(json, "", "defaultState");

    if (!c->defaultState.empty() && c->FindState(c->defaultState) < 0)
        r.Fail("defaultState", "no state named '" + c->defaultState + "'");
    // Runs once all states are known, so transitions can point forwards, backwards or to their own
    // state. Controllers assembled with AddState do not pass through here; for them an unknown
    // target shows up only when Animator::Take looks it up.
    auto checkTargets = [&](const std::vector<AnimatorTransition>& list, const std::string& field) {
        for (size_t i = 0; i < list.size(); ++i)
            if (c->FindState(list[i].to) < 0)
                r.Fail(field + "[" + std::to_string(i) + "].to", "no state named '" + list[i].to + "'");
    };
    for (size_t i = 0; i < c->states.size(); ++i)
        checkTargets(c->states[i].transitions, "states[" + std::to_string(i) + "].transitions");
    checkTargets(c->anyState, "anyState");
    return c;
}

// Appends without checking for a duplicate name. The returned reference is good until states next
// grows, as the vector may then reallocate.
AnimatorState& AnimatorController::AddState(std::string stateName, AnimationClip clip) {
    // Must come before stateName is moved from on the next line.
    if (clip.name.empty()) clip.name = stateName;
    states.push_back(AnimatorState{std::move(stateName), std::move(clip), {}});
    return states.back();
}

// Linear search returning the first match, or -1. The result indexes states directly, and Animator
// keeps it as its current state.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// An empty defaultState means the first state. Returns -1 when there are no states or the name
// matches none, which Animator treats as having no state.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    return FindState(defaultState);
}

}  // namespace engine
