/*
 * Drives the game one frame at a time and keeps the books on components, routines, delayed calls
 * and destruction. Frame advances the clocks, then runs starts, updates, routines, delayed calls,
 * late updates, scene operations, rendering and destruction, in that order. Destroy only queues,
 * so an object outlives the callback that destroys it; RunDestruction does the work. Component,
 * routine and due-call lists get their entries nulled or marked while game code runs, and are
 * packed afterwards. Instantiate clones a hierarchy, redirects its inner references to the copies
 * and wakes the result.
 */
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
// OnDestroy steps that ask for more destruction get this many rounds per frame; the rest waits.
constexpr int kDestructionRounds = 64;

// Whether a routine's wait is over. Guarded like any game callback, but the routine's name is only
// spelled out when the check fails: this runs for every waiting routine in every frame.
bool CheckWait(detail::Wait& wait, const std::string& name, bool& ready) {
    // The return value tells whether the check itself worked, ready whether the wait is over. When
    // a predicate throws, the result is false and RunRoutines ends the routine instead of checking
    // it again in the next frame.
    try {
        switch (wait.kind) {
            case detail::WaitKind::NONE:
            case detail::WaitKind::NEXT_FRAME:
                ready = true;
                break;
            case detail::WaitKind::SECONDS:
                // A wait of 0.5 begun at 2.0 ends in the first frame whose clock reads at least
                // 2.499999. At time scale 0 this clock stands still, while the real one below goes
                // on.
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
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, "routine " + name);
    } catch (...) {
        Log::Exception("unknown exception", "routine " + name);
    }
    return false;
}
}  // namespace

namespace detail {
struct CloneTracker {
    std::unordered_set<RefBase*> refs;
};
void TrackRef(RefBase* ref) {
    activeCloneTracker->refs.insert(ref);
}
// A reference that dies during cloning must leave the set, or Instantiate would retarget freed
// memory.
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
    // Set before impl_ is released, so that Forget returns early from then on and does not touch
    // lists that are being torn down.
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
    im.dueNow.clear();
    im.sceneOps.clear();
    im.wakeAfterBuild.clear();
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
    // A step of 0.02 at time scale 0.5 gives a deltaTime of 0.01, and moves timeExact by 0.01 and
    // unscaledTimeExact by 0.02. The float clocks are taken from the double sums, so float
    // rounding does not pile up.
    Time::deltaTime = unscaledDeltaTime * Time::timeScale;
    Time::unscaledTimeExact += unscaledDeltaTime;
    Time::timeExact += static_cast<double>(unscaledDeltaTime) * Time::timeScale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeExact);
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::time = static_cast<float>(Time::timeExact);

    auto& im = *impl_;
    if (onFrameBegin) Guarded("input", [this] { onFrameBegin(); });
    RunStarts();
    // The size is read again on each pass because Update may awaken components, which are appended
    // to live. Those have not had Start yet and are skipped. Destroyed ones leave a null slot, so
    // indexes hold until Compact.
    for (size_t i = 0; i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Guarded(c->TypeName(), [c] { c->Update(); });
    }
    // Routines and delayed calls run after the updates and before the late updates, so LateUpdate
    // sees what they changed in this frame.
    RunRoutines();
    RunInvokes();
    for (size_t i = 0; i < im.live.size(); ++i) {
        Component* c = im.live[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Guarded(c->TypeName(), [c] { c->LateUpdate(); });
    }
    SceneManager::RunOperations();
    if (onRender) Guarded("render", [this] { onRender(); });
    // This also packs the component lists, so no loop over live may still be running here.
    RunDestruction();
}

void Runtime::RunStarts() {
    auto& im = *impl_;
    // Components that first run here may create others: those wait for the next frame.
    for (size_t i = 0; i < im.pendingStart.size(); ++i) {
        Component* c = im.pendingStart[i];
        // A component awoken in frame 5 gets its Start in frame 6 at the earliest. One that is
        // inactive or disabled stays in the list and is tried again in each later frame.
        if (!c || c->started_ || c->createdFrame_ >= Time::frameCount || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded(c->TypeName(), [c] { c->Start(); });
    }
}

Scene* Runtime::SceneForNewRoot() const {
    // While a scene is being built, new roots go into it and not into the active scene. The result
    // is null when there is neither, which Instantiate turns into an exception.
    return impl_->buildingScene ? impl_->buildingScene : impl_->activeScene;
}

void Runtime::WakeAfterBuild(GameObject& object) {
    if (object.scene() != impl_->buildingScene) impl_->wakeAfterBuild.emplace_back(&object);
}

// The mark makes RunDestruction look for the object among the templates and not in a scene's
// roots. The returned pointer survives growth of the vector, which moves the owning pointers and
// not the objects.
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
    // Set before Awake runs, so a nested call for the same component returns above.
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
    // The slot is emptied and not erased, since Frame or RunStarts may be walking the list. The
    // comparison catches a stale index: once Compact has dropped a started component from
    // pendingStart, its old slot can hold another one.
    if (c.liveIndex_ < im.live.size() && im.live[c.liveIndex_] == &c) im.live[c.liveIndex_] = nullptr;
    if (c.pendingIndex_ < im.pendingStart.size() && im.pendingStart[c.pendingIndex_] == &c)
        im.pendingStart[c.pendingIndex_] = nullptr;
}

void Runtime::Compact() {
    auto& im = *impl_;
    // With live holding A, null, B, the last moves from slot 2 to slot 1 and its liveIndex_ must
    // follow. Otherwise Forget would miss it and leave a dangling pointer.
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
    // Release ends the Routine's ownership, so from here the frame must be destroyed by hand, as
    // the inactive case below and FinishRoutine do.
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
    // Listed before the first step runs, so that StopRoutines on the owner already reaches it
    // during that step.
    impl_->routines.push_back(state);
    std::erase_if(owner.routines_, [](const auto& s) { return s->done; });
    owner.routines_.push_back(state);
    ResumeRoutine(*state);
    return RoutineHandle(state);
}

void Runtime::ResumeRoutine(detail::RoutineState& s) {
    // A step can start another routine, which nests a call to this method. Putting the previous
    // value back lets the outer step's awaiters go on reading their own stopped flag.
    detail::RoutineState* previous = current_;
    current_ = &s;
    // While this is set, StopRoutine only marks the routine: destroying a coroutine that is
    // executing is undefined behaviour.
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
    if (s.handle.done() || s.stopped) FinishRoutine(s);
}

void Runtime::FinishRoutine(detail::RoutineState& s) {
    // Set before the frame is destroyed: destructors of the routine's locals may ask for a stop
    // again, and StopRoutine then returns at once instead of destroying twice.
    s.done = true;
    if (s.handle) s.handle.destroy();
    s.handle = {};
}

void Runtime::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->done) return;
    state->stopped = true;
    // A running routine (or one whose wait is being checked) ends once control is back here.
    if (!state->running) FinishRoutine(*state);
}

void Runtime::StopRoutines(Component& owner, std::string_view name) {
    // A copy: destroying a routine's frame can run code that starts others.
    if (owner.routines_.empty()) return;
    const auto routines = owner.routines_;
    for (auto& s : routines)
        if (!s->done && (name.empty() || s->name == name)) StopRoutine(s);
}

void Runtime::RunRoutines() {
    auto& im = *impl_;
    // Routines started during this pass lie beyond the count fixed here and are first checked in
    // the next frame.
    const size_t count = im.routines.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the shared pointer, since a resumed routine may start others and make the
        // vector reallocate.
        auto s = im.routines[i];
        if (s->done) continue;
        if (!s->owner) {
            StopRoutine(s);
            continue;
        }
        auto& wait = s->handle.promise().wait;
        // A wait begun in this frame's Update is not looked at before the next frame, so even
        // Seconds(0) takes one frame.
        if (wait.frameBegun >= Time::frameCount) continue;
        bool ready = false;
        // The predicate lives in the routine's frame: while it runs, a stop (its owner hidden,
        // say) only marks the routine, and the frame is freed once the check is over.
        detail::RoutineState* previous = current_;
        current_ = s.get();
        s->running = true;
        const bool ok = CheckWait(wait, s->name, ready);
        s->running = false;
        current_ = previous;
        if (s->stopped) {
            FinishRoutine(*s);
            continue;
        }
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
    // The Ref tells whether the owner still exists, while the plain pointer serves only to compare
    // addresses. The sequence number orders calls that have the same due time.
    impl_->delayed.push_back({Ref<Component>(&owner), &owner, std::move(method), Time::timeExact + seconds,
                              impl_->nextSequence++});
}

void Runtime::CancelInvoke(const Component& owner, std::string_view method) {
    auto matches = [&](const DelayedCall& d) {
        return d.ownerIdentity == &owner && (method.empty() || d.method == method);
    };
    std::erase_if(impl_->delayed, matches);
    // Calls already due in this frame but not made yet are cancelled too.
    for (DelayedCall& d : impl_->dueNow)
        if (matches(d)) d.cancelled = true;
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
    auto matches = [&](const DelayedCall& d) {
        return d.ownerIdentity == &owner && d.owner && !d.cancelled && (method.empty() || d.method == method);
    };
    return std::any_of(impl_->delayed.begin(), impl_->delayed.end(), matches) ||
           std::any_of(impl_->dueNow.begin(), impl_->dueNow.end(), matches);
}

void Runtime::RunInvokes() {
    auto& im = *impl_;
    auto& due = im.dueNow;
    std::erase_if(im.delayed, [&](DelayedCall& d) {
        if (!d.owner) return true;  // its owner went: cancelled
        if (d.due - kWaitTolerance > Time::timeExact) return false;
        // All due calls are moved out before the first one is made. An Invoke from inside one of
        // them goes into delayed and waits for the next frame, even with 0 seconds.
        due.push_back(std::move(d));
        return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        // Calls due at 1.0 and 1.2 that are both reached by a frame at 1.25 run in that order;
        // equal times run in the order they were asked for.
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // Calls made here only mark entries of this list, never add to it, so it stays in place.
    for (size_t i = 0; i < due.size(); ++i) {
        DelayedCall& d = due[i];
        Component* c = d.owner.get();
        if (!c || d.cancelled) continue;
        d.cancelled = true;
        // Invoke already refused names the method table lacks.
        Guarded(d.method, [&] { c->Call(d.method); });
    }
    due.clear();
}

// Destruction

void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    c.destroyed_ = true;
    // The order counts: routines stop first, then OnDisable answers an earlier OnEnable, then
    // comes OnDestroy. A component that never awoke gets no OnDestroy.
    StopRoutines(c, {});
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded(c.TypeName(), [&c] { c.OnDisable(); });
    }
    if (c.awoken_) Guarded(c.TypeName(), [&c] { c.OnDestroy(); });
    Forget(c);
}

// Runs the callbacks of the object's own components before those of its children, but frees
// nothing; RunDestruction does that after its sweep.
void Runtime::DestroyNow(GameObject& object) {
    // A child asked for itself and again with its parent is handled once.
    if (object.destroyed_) return;
    object.destroyed_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i)
        DestroyComponentNow(*object.components_[i]);
    for (size_t i = 0; i < object.children_.size(); ++i)
        DestroyNow(*object.children_[i]);
}

void Runtime::RunDestruction() {
    auto& im = *impl_;
    // Whatever is still a root of a scene being unloaded goes with it, even if it came there
    // during the unload (made by an OnDestroy, moved out of a parent).
    auto takeUnloadingRoots = [&im] {
        for (auto& scene : im.scenes)
            if (scene->unloading_)
                for (size_t i = 0; i < scene->roots_.size(); ++i)
                    Destroy(scene->roots_[i].get());
    };
    // OnDestroy may ask for more destruction: keep going until nothing is left.
    int round = 0;
    // Destroy ignores objects already asked for, so collecting the roots again before each round
    // adds only new arrivals. The round limit keeps OnDestroy steps that go on asking for more
    // from hanging the frame.
    for (takeUnloadingRoots();
         round < kDestructionRounds && (!im.destroyObjects.empty() || !im.destroyComponents.empty());
         ++round, takeUnloadingRoots()) {
        // Taken out of the shared list, so requests made by an OnDestroy land in an empty one and
        // form the next round.
        auto components = std::move(im.destroyComponents);
        im.destroyComponents.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            DestroyComponentNow(*c);
            auto& list = c->gameObject_->components_;
            // This erases the owning pointer and so frees the component; c must not be used
            // afterwards.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(im.destroyObjects);
        im.destroyObjects.clear();
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o) continue;
            DestroyNow(*o);
        }
        // Each list that holds one of the topmost objects going is swept once, so that many
        // objects leave in linear time; they are freed after the sweep, in list order.
        std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
        for (auto& ref : objects) {
            GameObject* o = ref.get();
            if (!o || !o->destroyed_) continue;
            // Below an ancestor that went through its destruction too, it leaves with that one.
            bool withAncestor = false;
            // When a parent and its child were both asked for, only the list holding the parent is
            // swept, and the child is freed as part of it.
            for (const GameObject* up = o->parent_; up && !withAncestor; up = up->parent_)
                withAncestor = up->destroyed_;
            if (withAncestor) continue;
            std::vector<std::unique_ptr<GameObject>>* list = nullptr;
            if (o->parent_) {
                list = &o->parent_->children_;
            } else if (o->template_) {
                list = &im.templates;
            } else if (o->scene_) {
                list = &o->scene_->roots_;
            }
            if (list && std::find(lists.begin(), lists.end(), list) == lists.end()) lists.push_back(list);
        }
        std::vector<std::unique_ptr<GameObject>> leaving;
        for (auto* list : lists) {
            // Packs the survivors in place and keeps their order: from A, X, B with X going, X
            // moves to leaving, B to slot 1, and the list shrinks to 2.
            size_t kept = 0;
            for (auto& entry : *list) {
                if (entry->destroyed_) {
                    leaving.push_back(std::move(entry));
                } else {
                    if (&(*list)[kept] != &entry) (*list)[kept] = std::move(entry);
                    ++kept;
                }
            }
            list->resize(kept);
        }
        leaving.clear();
    }
    if (!im.destroyObjects.empty() || !im.destroyComponents.empty())
        Log::Warning("Destruction asked during destruction went on for " + std::to_string(round) +
                     " rounds; " + std::to_string(im.destroyObjects.size() + im.destroyComponents.size()) +
                     " waits for the next frame");
    // Scenes whose unload is done leave the list.
    std::erase_if(im.scenes, [&](const std::unique_ptr<Scene>& s) {
        if (!s->unloading_ || !s->roots_.empty()) return false;
        if (im.activeScene == s.get()) im.activeScene = im.scenes.empty() ? nullptr : im.scenes.front().get();
        return true;
    });
    Compact();
}

void Destroy(GameObject* object) {
    // Asking twice changes nothing, and null is ignored. The object stays in its lists until
    // RunDestruction takes it out.
    if (!object || object->destroyAsked_) return;
    object->destroyAsked_ = true;
    if (!object->destroyPending_) object->MarkDestroyPending(true);
    Runtime::Get().impl_->destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
    if (!component || component->destroyAsked_) return;
    component->destroyAsked_ = true;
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
    // An Instantiate nested inside the cloning would set its own tracker, so the old one is kept
    // and put back, also when cloning throws.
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
    // This waits until the whole hierarchy is copied, since a reference may point to an object
    // cloned later. A reference to something inside the source now points to its copy; one to an
    // outside object is not in the map and keeps its target.
    for (detail::RefBase* ref : tracker.refs) {
        auto it = map.map.find(ref->Identity());
        if (it != map.map.end()) ref->Retarget(it->second);
    }
    GameObject* raw = copy.get();
    if (parent) {
        parent->AdoptChild(std::move(copy));
    } else {
        Scene* scene = rt.SceneForNewRoot();
        // The unique pointer still holds the copy here, so it is freed when this throws.
        if (!scene) throw std::logic_error("Instantiate: no scene is loaded");
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(copy));
    }
    // A copy that belongs to a template is not awoken. During a batch build the waking is left to
    // WakeAfterBuild.
    if (!raw->isTemplate()) {
        if (rt.building()) {
            rt.WakeAfterBuild(*raw);
        } else {
            rt.AwakenHierarchy(*raw);
        }
    }
    return raw;
}

}  // namespace engine
