#pragma once
// The runtime: owns the scenes, templates, component registry, routines and delayed calls, and
// runs one frame in the fixed order:
//   first runs (creation order; a loaded scene's objects in hierarchy order) -> Update (same
//   order) -> routine resumptions (start order) -> delayed calls that are due -> LateUpdate ->
//   scene operations -> render -> end-of-frame destruction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Routine.hpp"
#include "engine/Scene.hpp"

namespace engine {

namespace detail {
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    std::string name;
    bool running = false;
    bool stopped = false;
    bool done = false;
};
}  // namespace detail

class Runtime {
public:
    static Runtime& Get();
    // Destroys every scene and template and clears the clock: a clean slate (tests, shutdown).
    static void Reset();

    // Advances one frame by the given real time.
    void Frame(float unscaledDeltaTime);
    // Called once the clock has advanced, before the first runs: input and pointer routing.
    std::function<void()> onFrameBegin;
    // Called in the render step of each frame.
    std::function<void()> onRender;

    // Routines and delayed calls (the component methods forward here).
    RoutineHandle StartRoutine(Component& owner, Routine routine, std::string name);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void StopRoutines(Component& owner, std::string_view name);  // empty name: all
    void Invoke(Component& owner, std::string method, float seconds);
    void CancelInvoke(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;
    detail::RoutineState* currentRoutine() const { return current_; }
    struct Impl;

    size_t liveComponentCount() const;
    size_t runningRoutineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend GameObject* Instantiate(const GameObject&, GameObject*);
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    Runtime();
    ~Runtime();

    Scene* SceneForNewRoot() const;
    // During a scene build: an object outside the scene being built that was shown or given
    // components, to be woken once the build is complete.
    void WakeAfterBuild(GameObject& object);
    GameObject* AddTemplate(std::unique_ptr<GameObject> t);
    bool building() const;
    void Awaken(Component& c);
    void AwakenHierarchy(GameObject& root);
    void Forget(Component& c);
    void Compact();
    void OnDeactivated(Component& c);
    void ResumeRoutine(detail::RoutineState& s);
    void FinishRoutine(detail::RoutineState& s);
    void RunStarts();
    void RunRoutines();
    void RunInvokes();
    void RunDestruction();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);

    std::unique_ptr<Impl> impl_;
    detail::RoutineState* current_ = nullptr;
    static inline bool alive_ = true;
};

}  // namespace engine
