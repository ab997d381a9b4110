#include "engine/Runtime.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.hpp"
#include "engine/RuntimeImpl.hpp"
#include "engine/Time.hpp"

namespace engine {

namespace {
// Waits land on the frame in which the clock reaches them; the tolerance absorbs the rounding of
// summed frame steps (9 steps of 1/60 s are 0.15 s).
constexpr double kWaitTolerance = 1e-6;
}  // namespace

namespace detail {
struct CloneTracker {
    std::unordered_set<RefBase*> refs;
};
void TrackRef(RefBase* ref) {
    activeCloneTracker->refs.insert(ref);
}
void UntrackRef(RefBase* ref) {
    activeCloneTracker->refs.erase(ref);
}
}  // namespace detail

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

Runtime::Runtime() : impl_(std::make_unique<Impl>()) {}
Runtime::~Runtime() {
    alive_ = false;
}

void Runtime::Reset() {
    Runtime& rt = Get();
    auto& im = *rt.impl_;
    // Every object goes through its normal destruction so OnDestroy runs once.
    for (auto& scene : im.scenes)
        for (auto& root : scene->roots_)
            Destroy(root.get());
    rt.RunDestruction();
    for (auto& s : im.routines)
        if (s->handle) s->handle.destroy();
    im.routines.clear();
    im.scenes.clear();
    im.templates.clear();
    im.live.clear();
    im.pendingStart.clear();
    im.delayed.clear();
    im.sceneOps.clear();
    im.activeScene = nullptr;
    im.buildingScene = nullptr;
    im.batchDepth = 0;
    rt.onRender = nullptr;
    rt.onFrameBegin = nullptr;
    Time::Reset();
}

void Runtime::Frame(float unscaledDeltaTime) {
    Time::frameCount += 1;
    Time::unscaledDeltaTime = unscaledDeltaTime;
    Time::deltaTime = unscaledDeltaTime * Time::timeScale;
    Time::unscaledTimeExact += unscaledDeltaTime;
    Time::timeExact += static_cast<double>(unscaledDeltaTime) * Time::timeScale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeExact);
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::time = static_cast<float>(Time::timeExact);

    auto& im = *impl_;
    if (onFrameBegin) Guarded("input", [this] { onFrameBegin(); });
    RunStarts();
    for (size_t i = 0; i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Guarded(c->TypeName(), [c] { c->Update(); });
    }
    RunRoutines();
    RunInvokes();
    for (size_t i = 0; i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Guarded(c->TypeName(), [c] { c->LateUpdate(); });
    }
    SceneManager::RunOperations();
    if (onRender) Guarded("render", [this] { onRender(); });
    RunDestruction();
}

void Runtime::RunStarts() {
    auto& im = *impl_;
    // Components that first run here may create others: those wait for the next frame.
    for (size_t i = 0; i < im.pendingStart.size(); ++i) {
        Component* c = im.pendingStart[i];
        if (!c || c->started_ || c->createdFrame_ >= Time::frameCount || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded(c->TypeName(), [c] { c->Start(); });
    }
}

Scene* Runtime::SceneForNewRoot() const {
    return impl_->buildingScene ? impl_->buildingScene : impl_->activeScene;
}

GameObject* Runtime::AddTemplate(std::unique_ptr<GameObject> t) {
    t->template_ = true;
    impl_->templates.push_back(std::move(t));
    return impl_->templates.back().get();
}

bool Runtime::building() const {
    return impl_->batchDepth > 0;
}

void Runtime::Awaken(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    c.createdFrame_ = Time::frameCount;
    c.sequence_ = impl_->nextSequence++;
    c.liveIndex_ = impl_->live.size();
    impl_->live.push_back(&c);
    c.pendingIndex_ = impl_->pendingStart.size();
    impl_->pendingStart.push_back(&c);
    Guarded(c.TypeName(), [&c] { c.Awake(); });
    // Awake may have deactivated or destroyed its own object.
    if (c.enabled_ && c.gameObject_->activeInHierarchy() && !c.enabledCalled_) {
        c.enabledCalled_ = true;
        Guarded(c.TypeName(), [&c] { c.OnEnable(); });
    }
}

void Runtime::AwakenHierarchy(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    Ref<GameObject> keep(&root);
    for (size_t i = 0; i < root.components_.size() && keep; ++i) {
        Component* c = root.components_[i].get();
        if (!c->awoken_ && root.activeInHierarchy()) Awaken(*c);
    }
    for (size_t i = 0; keep && i < root.children_.size(); ++i)
        AwakenHierarchy(*root.children_[i]);
}

void Runtime::Forget(Component& c) {
    if (!alive_ || !c.awoken_) return;
    auto& im = *impl_;
    if (c.liveIndex_ < im.live.size() && im.live[c.liveIndex_] == &c) im.live[c.liveIndex_] = nullptr;
    if (c.pendingIndex_ < im.pendingStart.size() && im.pendingStart[c.pendingIndex_] == &c)
        im.pendingStart[c.pendingIndex_] = nullptr;
}

void Runtime::Compact() {
    auto& im = *impl_;
    std::erase(im.live, nullptr);
    for (size_t i = 0; i < im.live.size(); ++i)
        im.live[i]->liveIndex_ = i;
    std::erase_if(im.pendingStart, [](Component* c) { return !c || c->started_; });
    for (size_t i = 0; i < im.pendingStart.size(); ++i)
        im.pendingStart[i]->pendingIndex_ = i;
}

void Runtime::OnDeactivated(Component& c) {
    StopRoutines(c, {});
}

// Routines

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = routine.Release();
    state->owner = Ref<Component>(&owner);
    state->name = std::move(name);
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy()) {
        // Like a routine stopped at once: an inactive owner cannot run routines.
        Log::Error("Routine '" + state->name + "' could not be started: its object is inactive");
        state->handle.destroy();
        state->handle = {};
        state->done = true;
        return {};
    }
    impl_->routines.push_back(state);
    ResumeRoutine(*state);
    return RoutineHandle(state);
}

void Runtime::ResumeRoutine(detail::RoutineState& s) {
    detail::RoutineState* previous = current_;
    current_ = &s;
    s.running = true;
    s.handle.resume();
    s.running = false;
    current_ = previous;
    auto& promise = s.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Exception(e, "routine " + s.name);
        } catch (...) {
            Log::Exception("unknown exception", "routine " + s.name);
        }
        promise.error = nullptr;
        s.stopped = true;
    }
    if (s.handle.done() || s.stopped) {
        s.done = true;
        s.handle.destroy();
        s.handle = {};
    }
}

void Runtime::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->done) return;
    state->stopped = true;
    if (!state->running) {
        state->done = true;
        if (state->handle) state->handle.destroy();
        state->handle = {};
    }
}

void Runtime::StopRoutines(const Component& owner, std::string_view name) {
    // A copy: destroying a routine's frame can run code that starts others.
    const auto routines = impl_->routines;
    for (auto& s : routines)
        if (!s->done && s->owner.Identity() == &owner && (name.empty() || s->name == name)) StopRoutine(s);
}

void Runtime::RunRoutines() {
    auto& im = *impl_;
    const size_t count = im.routines.size();
    for (size_t i = 0; i < count; ++i) {
        auto s = im.routines[i];
        if (s->done) continue;
        if (!s->owner) {
            StopRoutine(s);
            continue;
        }
        auto& wait = s->handle.promise().wait;
        if (wait.frameBegun >= Time::frameCount) continue;
        bool ready = false;
        const bool ok = Guarded("routine " + s->name, [&] {
            switch (wait.kind) {
                case detail::WaitKind::NONE:
                case detail::WaitKind::NEXT_FRAME:
                    ready = true;
                    break;
                case detail::WaitKind::SECONDS:
                    ready = Time::timeExact - wait.begun >= wait.duration - kWaitTolerance;
                    break;
                case detail::WaitKind::REAL_SECONDS:
                    ready = Time::unscaledTimeExact - wait.begun >= wait.duration - kWaitTolerance;
                    break;
                case detail::WaitKind::UNTIL:
                    ready = wait.predicate();
                    break;
                case detail::WaitKind::WHILE:
                    ready = !wait.predicate();
                    break;
            }
        });
        if (!ok) {
            StopRoutine(s);
            continue;
        }
        if (ready) {
            wait = {};
            ResumeRoutine(*s);
        }
    }
    std::erase_if(im.routines, [](const auto& s) { return s->done; });
}

size_t Runtime::runningRoutineCount() const {
    return std::count_if(impl_->routines.begin(), impl_->routines.end(), [](auto& s) { return !s->done; });
}

size_t Runtime::liveComponentCount() const {
    return std::count_if(impl_->live.begin(), impl_->live.end(), [](Component* c) { return c != nullptr; });
}

// Delayed calls

void Runtime::Invoke(Component& owner, std::string method, float seconds) {
    impl_->delayed.push_back({Ref<Component>(&owner), &owner, std::move(method), Time::timeExact + seconds,
                              impl_->nextSequence++});
}

void Runtime::CancelInvoke(const Component& owner, std::string_view method) {
    std::erase_if(impl_->delayed, [&](const DelayedCall& d) {
        return d.ownerIdentity == &owner && (method.empty() || d.method == method);
    });
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(impl_->delayed.begin(), impl_->delayed.end(), [&](const DelayedCall& d) {
        return d.ownerIdentity == &owner && d.owner && (method.empty() || d.method == method);
    });
}

void Runtime::RunInvokes() {
    auto& im = *impl_;
    std::vector<DelayedCall> due;
    std::erase_if(im.delayed, [&](DelayedCall& d) {
        if (!d.owner) return true;  // its owner went: cancelled
        if (d.due - kWaitTolerance > Time::timeExact) return false;
        due.push_back(std::move(d));
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& d : due) {
        Component* c = d.owner.get();
        if (!c) continue;
        Guarded(d.method, [&] {
            if (!c->Call(d.method))
                Log::Warning("Trying to Invoke method: " + d.method + " couldn't be called.");
        });
    }
}

// Destruction

void Runtime::DestroyComponentNow(Component& c) {
    StopRoutines(c, {});
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded(c.TypeName(), [&c] { c.OnDisable(); });
    }
    if (c.awoken_) Guarded(c.TypeName(), [&c] { c.OnDestroy(); });
    Forget(c);
}

void Runtime::DestroyNow(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i)
        DestroyComponentNow(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i)
        DestroyNow(*object.children_[i]);
}

void Runtime::RunDestruction() {
    auto& im = *impl_;
    // OnDestroy may ask for more destruction: keep going until nothing is left.
    for (int round = 0; round < 64 && (!im.destroyObjects.empty() || !im.destroyComponents.empty());
         ++round) {
        auto components = std::move(im.destroyComponents);
        im.destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            DestroyComponentNow(*c);
            auto& list = c->gameObject_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(im.destroyObjects);
        im.destroyObjects.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            DestroyNow(*o);
        }
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            if (o->parent_) {
                std::erase_if(o->parent_->children_, [o](const auto& p) { return p.get() == o; });
            } else if (o->template_) {
                std::erase_if(im.templates, [o](const auto& p) { return p.get() == o; });
            } else if (o->scene_) {
                std::erase_if(o->scene_->roots_, [o](const auto& p) { return p.get() == o; });
            }
        }
    }
    // Scenes whose unload is done leave the list.
    std::erase_if(im.scenes, [&](const std::unique_ptr<Scene>& s) {
        if (!s->unloading_ || !s->roots_.empty()) return false;
        if (im.activeScene == s.get()) im.activeScene = im.scenes.empty() ? nullptr : im.scenes.front().get();
        return true;
    });
    Compact();
}

void Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    auto& im = *Runtime::Get().impl_;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (auto& c : o->components_)
            c->destroyPending_ = true;
        for (auto& child : o->children_)
            stack.push_back(child.get());
    }
    im.destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    Runtime::Get().impl_->destroyComponents.emplace_back(component);
}

// Instantiation

namespace {
struct CloneMap {
    std::unordered_map<const Object*, Object*> map;
};

std::unique_ptr<GameObject> CloneHierarchy(const GameObject& source, CloneMap& map) {
    auto copy = std::make_unique<GameObject>(source.name);
    map.map[&source] = copy.get();
    copy->transform.localPosition = source.transform.localPosition;
    copy->transform.localRotation = source.transform.localRotation;
    copy->transform.localScale = source.transform.localScale;
    if (!source.activeSelf()) copy->SetActive(false);
    for (auto& c : source.components()) {
        auto cc = c->Clone();
        map.map[c.get()] = cc.get();
        copy->AttachDetached(std::move(cc));
    }
    for (auto& child : source.children()) {
        auto cc = CloneHierarchy(*child, map);
        copy->AdoptChild(std::move(cc));
    }
    return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    Runtime& rt = Runtime::Get();
    CloneMap map;
    detail::CloneTracker tracker;
    detail::CloneTracker* previous = detail::activeCloneTracker;
    detail::activeCloneTracker = &tracker;
    std::unique_ptr<GameObject> copy;
    try {
        copy = CloneHierarchy(original, map);
    } catch (...) {
        detail::activeCloneTracker = previous;
        throw;
    }
    detail::activeCloneTracker = previous;
    for (detail::RefBase* ref : tracker.refs) {
        auto it = map.map.find(ref->Identity());
        if (it != map.map.end()) ref->Retarget(it->second);
    }
    GameObject* raw = copy.get();
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        Scene* scene = rt.impl_->buildingScene ? rt.impl_->buildingScene : rt.impl_->activeScene;
        if (!scene) throw std::logic_error("Instantiate: no scene is loaded");
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(copy));
    }
    if (!raw->isTemplate() && rt.impl_->batchDepth == 0) rt.AwakenHierarchy(*raw);
    return raw;
}

}  // namespace engine
