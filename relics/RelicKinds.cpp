#include "relics/RelicKinds.hpp"

#include <memory>

namespace mb {

RelicKinds::Table& RelicKinds::Registry() {
    static Table kinds({});
    return kinds;
}

Relic& RelicKinds::AddTo(engine::GameObject& object, RelicType type) {
    std::unique_ptr<Relic> kind = Registry().Create(type);
    Relic& relic = *kind;
    object.AttachDetached(std::move(kind));
    return relic;
}

}  // namespace mb
