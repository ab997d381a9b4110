/*
 * Keeps the object tree consistent while objects are created, moved, switched on or off and
 * messaged. World-space transform values are not stored but worked out by walking up the parent
 * chain. Scene membership and template status are likewise read from the topmost ancestor. Each
 * object is owned by one list, its parent's children or its scene's roots, and moves hand the
 * owning pointer from one to the other. Hooks run when the effective active state changes, through
 * PropagateActive, or when a component is attached to a running object.
 */
#include "engine/GameObject.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "engine/Scene.hpp"

namespace engine {

// Transform

Transform* Transform::parent() const {
    return owner_->parent() ? &owner_->parent()->transform : nullptr;
}

// Scales, then rotates, then offsets, and hands the result to the parent. Under a parent at
// (10,0,0) with scale 2 and no rotation, the point (1,0,0) becomes (12,0,0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition + localRotation.Rotate(local.Scaled(localScale));
    if (Transform* up = parent()) return up->TransformPoint(p);
    return p;
}

// The object's own rotation and scale play no part here; only its ancestors' do.
Vec3 Transform::position() const {
    if (Transform* up = parent()) return up->TransformPoint(localPosition);
    return localPosition;
}

// Undoes TransformPoint from the outermost ancestor inward, so the parent's inverse must come
// first.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent() ? parent()->InverseTransformPoint(world) : world;
    // Negating the vector part inverts a quaternion only when it has unit length, so localRotation
    // is expected to be normalized.
    const Quaternion inv{-localRotation.x, -localRotation.y, -localRotation.z, localRotation.w};
    Vec3 p = inv.Rotate(inParent - localPosition);
    // An axis scaled to zero cannot be inverted; dividing by 1 instead keeps infinities and NaN
    // out of the position.
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {p.x / safe(localScale.x), p.y / safe(localScale.y), p.z / safe(localScale.z)};
}

void Transform::SetPosition(Vec3 world) {
    if (Transform* up = parent()) {
        localPosition = up->InverseTransformPoint(world);
    } else {
        localPosition = world;
    }
}

Quaternion Transform::rotation() const {
    if (Transform* up = parent()) return up->rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(Quaternion world) {
    if (Transform* up = parent()) {
        const Quaternion pr = up->rotation();
        // World rotation is parent times local, so local is the parent's inverse times world.
        // Normalizing stops rounding errors from building up over repeated calls.
        localRotation = (Quaternion{-pr.x, -pr.y, -pr.z, pr.w} * world).Normalized();
    } else {
        localRotation = world;
    }
}

// Multiplies scales axis by axis and ignores rotation, so beneath a rotated, unevenly scaled
// parent it is only an approximation.
Vec3 Transform::lossyScale() const {
    if (Transform* up = parent()) return up->lossyScale().Scaled(localScale);
    return localScale;
}

// GameObject

GameObject::GameObject(std::string name_) : name(std::move(name_)) {
    // The transform keeps this raw address to reach its parent, so a GameObject must stay where it
    // was built.
    transform.owner_ = this;
}

GameObject::~GameObject() {
    // Children and components go first, while this object is still whole.
    children_.clear();
    // Left to the implicit member destruction, components would go before children, because
    // members die in reverse order of declaration.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    // Nothing has to be woken on either path, since a new object has no components yet.
    if (parent) {
        parent->AdoptChild(std::move(object));
        return raw;
    }
    Scene* scene = Runtime::Get().SceneForNewRoot();
    if (!scene) throw std::logic_error("GameObject::Create: no scene is loaded");
    raw->scene_ = scene;
    scene->roots_.push_back(std::move(object));
    return raw;
}

GameObject* GameObject::CreateTemplate(std::string name) {
    return Runtime::Get().AddTemplate(std::make_unique<GameObject>(std::move(name)));
}

bool GameObject::isTemplate() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->template_;
}

// Only a root's scene_ counts: AdoptChild clears it on children, so moving a root carries its
// whole subtree along.
Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Compares the effective state before and after: under an inactive ancestor both are false, so
    // only the flag changes and no hook runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !isTemplate() && scene()) PropagateActive(nowActive);
}

void GameObject::PropagateActive(bool nowActive) {
    Runtime& rt = Runtime::Get();
    // Hooks may destroy this object or add components, so the loops test keep and re-read the size
    // by index on each pass.
    Ref<GameObject> keep(this);
    if (nowActive) {
        // The scene build wakes everything once it is complete.
        if (rt.building()) {
            rt.WakeAfterBuild(*this);
            return;
        }
        // An OnEnable can switch the object off again, hence the activeInHierarchy test before
        // each component.
        for (size_t i = 0; i < components_.size() && keep && activeInHierarchy(); ++i) {
            Component* c = components_[i].get();
            if (!c->awoken_) {
                rt.Awaken(*c);
            } else if (c->enabled_ && !c->enabledCalled_) {
                // Set before the call, so a hook that toggles the object again does not get a
                // second OnEnable for the same activation.
                c->enabledCalled_ = true;
                Guarded(c->TypeName(), [c] { c->OnEnable(); });
            }
        }
    } else {
        for (size_t i = 0; i < components_.size() && keep; ++i) {
            Component* c = components_[i].get();
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded(c->TypeName(), [c] { c->OnDisable(); });
            }
            rt.OnDeactivated(*c);
        }
    }
    for (size_t i = 0; keep && i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child that is switched off itself stays inactive whatever its ancestors do, so its
        // subtree is skipped.
        if (child->activeSelf_) child->PropagateActive(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    AttachDetached(std::move(c));
    Runtime& rt = Runtime::Get();
    // A component on an inactive object is left unawoken; PropagateActive awakens it when the
    // object first becomes active.
    if (isTemplate() || !scene() || !activeInHierarchy()) return;
    if (rt.building()) {
        rt.WakeAfterBuild(*this);
    } else {
        rt.Awaken(*raw);
    }
}

void GameObject::AttachDetached(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    // A component added to an object that is already going goes with it.
    c->destroyPending_ = c->destroyPending_ || destroyPending_;
    components_.push_back(std::move(c));
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    child->scene_ = nullptr;
    if (destroyPending_ && !child->destroyPending_) child->MarkDestroyPending(true);
    children_.push_back(std::move(child));
}

void GameObject::MarkDestroyPending(bool pending) {
    // An object asked to go itself keeps its mark, and so does everything below it, because the
    // walk stops here.
    if (!pending && destroyAsked_) return;
    destroyPending_ = pending;
    for (auto& c : components_)
        c->destroyPending_ = pending || c->destroyAsked_;
    for (auto& child : children_)
        child->MarkDestroyPending(pending);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) {
        SetAsLastSibling();
        return;
    }
    // Starts at newParent itself, so parenting an object to itself is refused too, before anything
    // has been changed.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SetParent: an object cannot become its own descendant");
    // Position, active state and scene depend on the old parent chain, so they are read before the
    // object is detached.
    const Vec3 worldPos = transform.position();
    const bool wasActive = activeInHierarchy();
    Scene* oldScene = scene();
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        self = std::move(*it);
        list.erase(it);
    };
    if (parent_) {
        take(parent_->children_);
    } else if (template_) {
        throw std::logic_error("SetParent: a template cannot be moved into a scene");
    } else if (oldScene) {
        take(oldScene->roots_);
    }
    // Leaving a parent that is about to go saves it, unless it was asked to go itself.
    if (destroyPending_ && !destroyAsked_ && !(newParent && newParent->destroyPending_))
        MarkDestroyPending(false);
    if (newParent) {
        newParent->AdoptChild(std::move(self));
    } else {
        parent_ = nullptr;
        Scene* target = oldScene ? oldScene : Runtime::Get().SceneForNewRoot();
        scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    // Already past its OnDestroy with the old parent: it cannot stay.
    if (destroyed_) Destroy(this);
    // Must follow the relinking, because SetPosition converts through the new parent. Only
    // position is kept; world rotation and scale may change.
    if (worldPositionStays) transform.SetPosition(worldPos);
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !isTemplate()) PropagateActive(nowActive);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("GetChild: index out of range");
    return children_[index].get();
}

// Matches one path part per level among direct children, first in sibling order.
// "Pivot/UICollider" finds Pivot here, then UICollider inside it. An empty path returns this
// object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

namespace {
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& o) {
    if (o.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&o.parent()->children());
    if (Scene* s = o.scene()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&s->roots());
    return nullptr;
}
}  // namespace

int GameObject::GetSiblingIndex() const {
    auto* list = SiblingList(const_cast<GameObject&>(*this));
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = SiblingList(*this);
    if (!list) return;
    const int from = GetSiblingIndex();
    // The index is the final place. In a list of four, moving item 1 to 3 erases it, leaving
    // three, then inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    auto owned = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring this down to the last place.
    SetSiblingIndex(1 << 30);
}
void GameObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool GameObject::SendMessage(std::string_view method, const Value& arg) {
    bool any = false;
    Ref<GameObject> keep(this);
    for (size_t i = 0; keep && i < components_.size(); ++i) {
        if (components_[i]->Call(method, arg)) any = true;
    }
    return any;
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg) {
    // Parents hear the message before their children, depth first, inactive objects included.
    SendMessage(method, arg);
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->BroadcastMessage(method, arg);
}

}  // namespace engine
