#pragma once
// Calls by method name: each component class publishes a table from method name to a thunk that
// takes zero or one argument. A table extends its base class's table. The event bus, animation
// events, delayed calls and interface bindings all call through these tables.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Routine.hpp"
#include "engine/Value.hpp"

namespace engine {

class Component;

namespace detail {
template <class T>
struct ArgFrom;
template <>
struct ArgFrom<int> {
    static int Get(const Value& v) { return v.AsInt(); }
};
template <>
struct ArgFrom<float> {
    static float Get(const Value& v) { return v.AsFloat(); }
};
template <>
struct ArgFrom<bool> {
    static bool Get(const Value& v) { return v.AsBool(); }
};
template <>
struct ArgFrom<std::string> {
    static std::string Get(const Value& v) { return v.AsString(); }
};
template <>
struct ArgFrom<Value> {
    static Value Get(const Value& v) { return v; }
};
template <class T>
struct ArgFrom<T*> {
    static T* Get(const Value& v) {
        Object* o = v.AsObject();
        if (!o) return nullptr;
        T* t = dynamic_cast<T*>(o);
        if (!t) throw ArgumentError("argument is not of the expected kind");
        return t;
    }
};
template <class T>
struct ArgFrom<Ref<T>> {
    static Ref<T> Get(const Value& v) { return Ref<T>(ArgFrom<T*>::Get(v)); }
};
template <class T>
using Bare = std::remove_cvref_t<T>;
}  // namespace detail

class MethodTable {
public:
    struct Entry {
        std::function<void(Component&, const Value&)> call;      // plain methods
        std::function<Routine(Component&, const Value&)> start;  // methods that are routines
        int arity = 0;
    };

    MethodTable() = default;

    // What a method needs to be called by name: at most one argument, and a routine takes it by
    // value, since its later steps run after the argument's temporary is gone.
    template <class R, class... A>
    static constexpr bool CallableByName = sizeof...(A) <= 1 &&
                                           (!std::is_same_v<R, Routine> || (!std::is_reference_v<A> && ...));

    // Adds a method of class C taking zero or one argument. Methods returning Routine are
    // routines: they can be started by name.
    template <class C, class R, class... A>
    MethodTable& Add(std::string name, R (C::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
        static_assert(CallableByName<R, A...>, "a routine started by name takes its argument by value");
        Entry e;
        e.arity = static_cast<int>(sizeof...(A));
        auto thunk = [method](Component& c, const Value& v) -> R {
            C& self = dynamic_cast<C&>(c);
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                return (self.*method)();
            } else {
                return (self.*method)(detail::ArgFrom<detail::Bare<A>...>::Get(v));
            }
        };
        if constexpr (std::is_same_v<R, Routine>) {
            e.start = thunk;
        } else {
            e.call = [thunk](Component& c, const Value& v) { thunk(c, v); };
        }
        entries_[std::move(name)] = std::move(e);
        return *this;
    }

    template <class C, class R, class... A>
    MethodTable& Add(std::string name, R (C::*method)(A...) const) {
        static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
        Entry e;
        e.arity = static_cast<int>(sizeof...(A));
        e.call = [method](Component& c, const Value& v) {
            const C& self = dynamic_cast<const C&>(c);
            if constexpr (sizeof...(A) == 0) {
                (void)v;
                (self.*method)();
            } else {
                (self.*method)(detail::ArgFrom<detail::Bare<A>...>::Get(v));
            }
        };
        entries_[std::move(name)] = std::move(e);
        return *this;
    }

    const Entry* Find(std::string_view name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    // Looked up by any string form without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
};

}  // namespace engine
