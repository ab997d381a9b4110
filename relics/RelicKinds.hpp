#pragma once
// RelicKinds: the relic family's kinds with behaviour of their own, as a table of type and
// factory; every other kind is the base Relic, a passive relic that the rules it changes find by
// type. Static; the component goes on a template object before the template is copied.
#include "core/KindTable.hpp"
#include "engine/GameObject.hpp"
#include "relics/Relic.hpp"

namespace mb {

class RelicKinds {
public:
    using Table = KindTable<RelicType, Relic>;

    static Table& Registry();
    static Relic& AddTo(engine::GameObject& object, RelicType type);
};

}  // namespace mb
