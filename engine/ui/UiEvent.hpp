#pragma once
// A list of things to call when an interface element fires (a click, a new dropdown value).
// Listeners are either code (std::function) or bindings by method name on a component. A copy of
// the element (Instantiate) keeps the bindings, whose references follow the copied hierarchy, but
// drops the code listeners: those may have captured the original.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Log.hpp"
#include "engine/Value.hpp"

namespace engine {

template <class... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "interface events carry at most one value");

public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : bindings_(o.bindings_) {}
    UiEvent& operator=(const UiEvent& o) {
        bindings_ = o.bindings_;
        listeners_.clear();
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }

    // Calls `method` on `target` by name. With no fixed argument, the event's own value is passed.
    void AddBinding(Component* target, std::string method, Value argument = {}) {
        bindings_.push_back({Ref<Component>(target), std::move(method), std::move(argument)});
    }
    void ClearBindings() { bindings_.clear(); }

    int listenerCount() const { return static_cast<int>(listeners_.size() + bindings_.size()); }

    // Bindings first, then code listeners in the order added; each is guarded, so one failing
    // listener does not stop the others.
    void Invoke(Args... args) const {
        const auto bindings = bindings_;
        for (const Binding& b : bindings) {
            Component* target = b.target.get();
            if (!target) continue;
            Value arg = b.argument;
            if constexpr (sizeof...(Args) == 1)
                if (arg.IsNone()) arg = Value(args...);
            Guarded(b.method, [&] {
                if (!target->Call(b.method, arg))
                    Log::Warning("interface binding: " + std::string(target->TypeName()) + " has no method " +
                                 b.method);
            });
        }
        const auto listeners = listeners_;
        for (const Entry& e : listeners)
            Guarded("interface listener", [&] { e.listener(args...); });
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    struct Binding {
        Ref<Component> target;
        std::string method;
        Value argument;
    };
    std::vector<Entry> listeners_;
    std::vector<Binding> bindings_;
    int nextId_ = 1;
};

}  // namespace engine
