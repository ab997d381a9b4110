#pragma once
// Component: the base of every behaviour. Steps are virtual and run in the engine's fixed frame
// order (see Runtime). A component belongs to one GameObject and can be destroyed on its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MethodTable.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/Value.hpp"

namespace engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component() = default;
    // Copies carry the field values but none of the runtime state.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The creation step: inside Instantiate or the scene build, once the object is first active.
    virtual void Awake() {}
    // The first run: at the start of the next frame, before any Update, once active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual const MethodTable& Methods() const;
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual std::string_view TypeName() const = 0;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in hierarchy and enabled.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Routines owned by this component.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    RoutineHandle StartRoutine(std::string_view methodName, const Value& arg = {});
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(std::string_view name);  // every running routine of that name
    void StopAllRoutines();

    // Delayed calls by name on scaled time; cancelled when this component goes. A name missing
    // from the method table is an error at once and schedules nothing.
    void Invoke(std::string methodName, float seconds);
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking(std::string_view methodName) const;

    // Calls a method of this component by name; false when it has none.
    bool Call(std::string_view methodName, const Value& arg = {});
    // Whether the method table has the name: for those who register handlers by name.
    bool HasMethod(std::string_view methodName) const { return Methods().Find(methodName) != nullptr; }

private:
    friend class GameObject;
    friend class Runtime;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;  // asked for itself or with its object
    bool destroyAsked_ = false;    // asked for this component alone
    bool destroyed_ = false;       // its OnDestroy step has run
    bool enabledCalled_ = false;   // OnEnable ran without a matching OnDisable
    long long createdFrame_ = 0;
    unsigned long long sequence_ = 0;
    size_t liveIndex_ = 0;
    size_t pendingIndex_ = 0;
    // The routines it started, in start order, so stopping them never scans everyone's.
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

// Declares the copy and type name of a component kind.
#define ENGINE_COMPONENT(Type)                                    \
public:                                                           \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                     \
    }                                                             \
    std::string_view TypeName() const override {                  \
        return #Type;                                             \
    }                                                             \
                                                                  \
private:

}  // namespace engine
