#pragma once
// KindTable: the registry shape every family of small kinds shares (statuses, relics, curses): a
// table of type and factory, written once in the family's file. A type without an entry is the
// family's base class, a marker that other rules find by type; a test lists each such type as a
// marker or as not built yet, so that a forgotten entry fails instead of becoming a marker.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace mb {

template <class Type, class Base>
class KindTable {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;
    struct Kind {
        Type type;
        Factory make;
    };

    // The entry of a kind with behaviour of its own.
    template <class K>
    static Kind Of(Type type) {
        return {type, [] { return std::make_unique<K>(); }};
    }

    explicit KindTable(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {}

    // A new component of the kind: its class, else the base.
    std::unique_ptr<Base> Create(Type type) const {
        if (const auto probe = probes_.find(type); probe != probes_.end()) return probe->second();
        for (const Kind& kind : kinds_)
            if (kind.type == type) return kind.make();
        return std::make_unique<Base>();
    }
    bool IsRegistered(Type type) const {
        for (const Kind& kind : kinds_)
            if (kind.type == type) return true;
        return false;
    }
    std::vector<Type> Registered() const {
        std::vector<Type> types;
        for (const Kind& kind : kinds_)
            types.push_back(kind.type);
        return types;
    }

    // Tests only: a probe class stands in for a kind until a null factory takes it away again.
    void SetProbe(Type type, Factory factory) {
        if (factory)
            probes_[type] = std::move(factory);
        else
            probes_.erase(type);
    }

private:
    std::vector<Kind> kinds_;
    std::map<Type, Factory> probes_;
};

}  // namespace mb
