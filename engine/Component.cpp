/*
 * Gives behaviours their enabling rules and their access by name to methods, routines and delayed
 * calls. Names are looked up in the component's method table, while scheduling and stopping are
 * passed to the Runtime with this component as the owner.
 */
#include "engine/Component.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Runtime.hpp"

namespace engine {

// A component may be destroyed after the runtime is gone; the flag keeps Get from being called
// then.
Component::~Component() {
    if (Runtime::alive_) Runtime::Get().Forget(*this);
}

// The default table is empty, so for a type that does not override this, every call by name fails
// its lookup.
const MethodTable& Component::Methods() const {
    static const MethodTable empty;
    return empty;
}

Transform& Component::transform() const {
    return gameObject_->transform;
}
const std::string& Component::name() const {
    return gameObject_->name;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

// Before Awake, or under an inactive object, only the flag changes. enabledCalled_ keeps OnEnable
// and OnDisable strictly paired, and it is set before the step runs: an OnEnable that disables its
// own component therefore gets its OnDisable at once.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        Guarded(TypeName(), [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        Guarded(TypeName(), [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return Runtime::Get().StartRoutine(*this, std::move(routine), std::move(name));
}

// The routine is registered under its method name, which is what lets StopRoutine find it by that
// name. An unknown name, or a method that is not a routine, logs an error and returns an empty
// handle.
RoutineHandle Component::StartRoutine(std::string_view methodName, const Value& arg) {
    const MethodTable::Entry* e = Methods().Find(methodName);
    if (!e || !e->start) {
        Log::Error("Coroutine '" + std::string(methodName) +
                   "' couldn't be started: " + std::string(TypeName()) + " has no such routine");
        return {};
    }
    return StartRoutine(e->start(*this, arg), std::string(methodName));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}
void Component::StopRoutine(std::string_view name) {
    Runtime::Get().StopRoutines(*this, name);
}
void Component::StopAllRoutines() {
    Runtime::Get().StopRoutines(*this, {});
}

// The name is checked now, so a misspelt one is reported at the call and not when the delay ends.
void Component::Invoke(std::string methodName, float seconds) {
    if (!HasMethod(methodName)) {
        Log::Error("Trying to Invoke method: " + std::string(TypeName()) + "." + methodName +
                   " couldn't be called: it has no such method");
        return;
    }
    Runtime::Get().Invoke(*this, std::move(methodName), seconds);
}
void Component::CancelInvoke(std::string_view methodName) {
    Runtime::Get().CancelInvoke(*this, methodName);
}
bool Component::IsInvoking(std::string_view methodName) const {
    return Runtime::Get().IsInvoking(*this, methodName);
}

// A plain call takes precedence over a routine start. True means the name was found; a routine
// started here may still be running.
bool Component::Call(std::string_view methodName, const Value& arg) {
    const MethodTable::Entry* e = Methods().Find(methodName);
    if (!e) return false;
    if (e->call) {
        e->call(*this, arg);
    } else if (e->start) {
        StartRoutine(e->start(*this, arg), std::string(methodName));
    }
    return true;
}

}  // namespace engine
