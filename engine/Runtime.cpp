#include "engine/Runtime.hpp"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/Log.hpp"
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

struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerIdentity;
    std::string method;
    double due;
    unsigned long long sequence;
};

struct SceneOperation {
    bool load;
    std::string name;
    std::shared_ptr<AsyncOperation> op;
};

struct Runtime::Impl {
    // Components in registration order; destroyed ones leave a null until the end of the frame.
    std::vector<Component*> live;
    std::vector<Component*> pendingStart;
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    std::vector<DelayedCall> delayed;
    unsigned long long nextSequence = 1;

    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // the base scene first, then in load order
    Scene* activeScene = nullptr;
    Scene* buildingScene = nullptr;
    std::vector<SceneOperation> sceneOps;
    std::vector<std::unique_ptr<GameObject>> templates;

    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    int batchDepth = 0;
};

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
    RunSceneOperations();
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

// Scenes

void SceneManager::Register(std::string name, Builder builder) {
    Runtime::Get().impl_->builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    auto& b = Runtime::Get().impl_->builders;
    return b.find(name) != b.end();
}

void SceneManager::ClearRegistry() {
    Runtime::Get().impl_->builders.clear();
}

namespace {
// Runs a scene's builder; a builder that throws leaves what it built and reports why.
Scene& BuildScene(Runtime::Impl& im, std::string_view name, const SceneManager::Builder& builder,
                  std::string& error) {
    auto scene = std::make_unique<Scene>(std::string(name));
    Scene& ref = *scene;
    im.scenes.push_back(std::move(scene));
    Scene* previous = im.buildingScene;
    im.buildingScene = &ref;
    im.batchDepth++;
    try {
        builder(ref);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown exception";
    }
    im.batchDepth--;
    im.buildingScene = previous;
    return ref;
}
}  // namespace

Scene& SceneManager::LoadBaseScene(std::string_view name) {
    Runtime& rt = Runtime::Get();
    auto& im = *rt.impl_;
    auto it = im.builders.find(name);
    if (it == im.builders.end()) throw std::runtime_error("no scene is registered as " + std::string(name));
    std::string error;
    Scene& scene = BuildScene(im, name, it->second, error);
    if (!error.empty()) throw std::runtime_error(error);
    im.activeScene = &scene;
    for (size_t i = 0; i < scene.roots_.size(); ++i)
        rt.AwakenHierarchy(*scene.roots_[i]);
    scene.loaded_ = true;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Get().impl_->sceneOps.push_back({true, std::string(name), op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Get().impl_->sceneOps.push_back({false, std::string(name), op});
    return op;
}

void Runtime::RunSceneOperations() {
    auto& im = *impl_;
    auto ops = std::move(im.sceneOps);
    im.sceneOps.clear();
    for (auto& op : ops) {
        if (op.load) {
            auto it = im.builders.find(op.name);
            if (it == im.builders.end()) {
                Log::Error("Scene '" + op.name + "' couldn't be loaded: it is not registered");
                op.op->failed = true;
                op.op->isDone = true;
                continue;
            }
            std::string error;
            Scene& scene = BuildScene(im, op.name, it->second, error);
            if (!error.empty()) Log::Exception(error, "building scene " + op.name);
            for (size_t i = 0; i < scene.roots_.size(); ++i)
                AwakenHierarchy(*scene.roots_[i]);
            scene.loaded_ = true;
            op.op->failed = !error.empty();
            op.op->isDone = true;
        } else {
            Scene* target = nullptr;
            for (size_t i = 1; i < im.scenes.size(); ++i)
                if (im.scenes[i]->name_ == op.name && !im.scenes[i]->unloading_) {
                    target = im.scenes[i].get();
                    break;
                }
            if (!target) {
                Log::Error("Scene '" + op.name + "' couldn't be unloaded: it is not loaded");
                op.op->failed = true;
                op.op->isDone = true;
                continue;
            }
            target->unloading_ = true;
            target->loaded_ = false;
            for (auto& root : target->roots_)
                Destroy(root.get());
            op.op->isDone = true;
        }
    }
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : Runtime::Get().impl_->scenes)
        if (s->name_ == name && !s->unloading_) return s.get();
    return nullptr;
}

Scene* SceneManager::GetActiveScene() {
    return Runtime::Get().impl_->activeScene;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* s = GetSceneByName(name);
    if (!s) return false;
    Runtime::Get().impl_->activeScene = s;
    return true;
}

Scene* SceneManager::BaseScene() {
    auto& scenes = Runtime::Get().impl_->scenes;
    return scenes.empty() ? nullptr : scenes.front().get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : Runtime::Get().impl_->scenes)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Scene* base = BaseScene();
    if (!object || !base || object->parent_ || object->scene_ == base || !object->scene_) return;
    auto& roots = object->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    object->scene_ = base;
    base->roots_.push_back(std::move(owned));
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    std::vector<GameObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->name == name) return o;
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
            stack.push_back(it->get());
    }
    return nullptr;
}

}  // namespace engine
