#pragma once
// Base of everything that lives in a scene (objects and components), and Ref<T>, the weak handle
// through which the game keeps every reference to them: a Ref reads as null once its target has
// really been destroyed (at the end of the frame in which Destroy was asked).
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Handle {
    Object* target;
};
class RefBase;
// While a hierarchy is being copied, every Ref constructed or assigned is tracked so that those
// pointing inside the copied hierarchy can be pointed at the copies afterwards.
struct CloneTracker;
inline thread_local CloneTracker* activeCloneTracker = nullptr;
void TrackRef(RefBase* ref);
void UntrackRef(RefBase* ref);
}  // namespace detail

class Object {
public:
    Object() : handle_(std::make_shared<detail::Handle>(detail::Handle{this})) {}
    // A copy is a new object with a handle of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { handle_->target = nullptr; }

    const std::shared_ptr<detail::Handle>& Handle() const { return handle_; }

private:
    std::shared_ptr<detail::Handle> handle_;
};

namespace detail {
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(Object* o) : object_(o), handle_(o ? o->Handle() : nullptr) {}
    RefBase(const RefBase& o) : object_(o.object_), handle_(o.handle_) {
        if (activeCloneTracker) TrackRef(this);
    }
    RefBase& operator=(const RefBase& o) {
        object_ = o.object_;
        handle_ = o.handle_;
        if (activeCloneTracker) TrackRef(this);
        return *this;
    }
    ~RefBase() {
        if (activeCloneTracker) UntrackRef(this);
    }

    Object* RawObject() const { return handle_ && handle_->target ? object_ : nullptr; }
    // Points the reference at another object (used when remapping copies).
    void Retarget(Object* o) {
        object_ = o;
        handle_ = o ? o->Handle() : nullptr;
    }
    // The object pointer even if it is gone: only for identity comparisons.
    const Object* Identity() const { return object_; }

private:
    Object* object_ = nullptr;
    std::shared_ptr<Handle> handle_;
};
}  // namespace detail

template <class T>
class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : detail::RefBase(static_cast<Object*>(p)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : detail::RefBase(o) {}

    T* get() const { return static_cast<T*>(RawObject()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(const T* p) const { return get() == p; }
};

// The dynamic type check for references obtained from untyped ones.
template <class T>
Ref<T> RefCast(Object* o) {
    return Ref<T>(dynamic_cast<T*>(o));
}

}  // namespace engine
