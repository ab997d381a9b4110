#pragma once
// RelicKinds: puts the component of a relic kind on a template object. A kind with behaviour of
// its own registers its class here before the templates are built; every other kind is the base
// Relic, a marker that the rules it changes find by type. Static; owns only the factories.
#include <functional>
#include <map>

#include "engine/GameObject.hpp"
#include "relics/Relic.hpp"

namespace mb {

class RelicKinds {
public:
    using Factory = std::function<Relic&(engine::GameObject&)>;

    static Relic& AddTo(engine::GameObject& object, Relic::Type type);
    // Before the templates are built; an empty factory makes the kind a marker again.
    static void Register(Relic::Type type, Factory factory);
    static bool IsMarker(Relic::Type type);

private:
    static std::map<Relic::Type, Factory>& Factories();
};

}  // namespace mb
