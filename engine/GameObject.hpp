#pragma once
// GameObject: a named node of a scene with a transform, children in sibling order and components.
// Parentless objects are owned by their scene, children by their parent. A template is a
// GameObject kept out of every scene: it never runs, and Instantiate copies it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {

class Scene;
class GameObject;

// Position, rotation and scale relative to the parent.
class Transform {
public:
    Vec3 localPosition{};
    Quaternion localRotation{};
    Vec3 localScale = Vec3::One();

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vec3 lossyScale() const;
    Vec3 localEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRotation = Quaternion::Euler(e); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object in the active scene, or under parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new template: kept out of every scene until copied.
    static GameObject* CreateTemplate(std::string name);

    std::string name;
    Transform transform;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool isTemplate() const;
    Scene* scene() const;

    GameObject* parent() const { return parent_; }
    // Moves this object under another parent (null: to the root of its scene), last among siblings.
    void SetParent(GameObject* newParent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    // A descendant by name or by path ("Pivot/UICollider").
    GameObject* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method on every component that has it, in component order. Returns whether any
    // had it. Exceptions from the method reach the caller.
    bool SendMessage(std::string_view method, const Value& arg = {});
    // Also on every descendant.
    void BroadcastMessage(std::string_view method, const Value& arg = {});

    bool destroyPending() const { return destroyPending_; }

    // Engine use: attach without the creation step (copies), adopt a detached child.
    void AttachDetached(std::unique_ptr<Component> c);
    void AdoptChild(std::unique_ptr<GameObject> child);

private:
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend class Runtime;
    friend class Scene;
    friend class Component;
    friend GameObject* Instantiate(const GameObject&, GameObject*);

    void Attach(std::unique_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }
    void PropagateActive(bool nowActive);
    // Marks this object, its components and its descendants as going, or clears the marks of
    // those that were only going with an ancestor.
    void MarkDestroyPending(bool pending);

    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // null for templates
    bool template_ = false;
    bool activeSelf_ = true;
    bool destroyPending_ = false;  // asked for itself or with an ancestor
    bool destroyAsked_ = false;    // asked for this very object
    bool destroyed_ = false;       // its components' OnDestroy steps have run
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// Deep copy of a template or a live object, under parent (null: a root of the active scene).
// Internal references are pointed at the copies; references outside stay as they are.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Marks for destruction at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <class T>
void Destroy(const Ref<T>& r) {
    if (auto* p = r.get()) Destroy(p);
}

}  // namespace engine
