#include "relics/RelicKinds.hpp"

#include <utility>

namespace mb {

std::map<Relic::Type, RelicKinds::Factory>& RelicKinds::Factories() {
    static std::map<Relic::Type, Factory> factories;
    return factories;
}

Relic& RelicKinds::AddTo(engine::GameObject& object, Relic::Type type) {
    const auto it = Factories().find(type);
    if (it == Factories().end()) return *object.AddComponent<Relic>();
    return it->second(object);
}

void RelicKinds::Register(Relic::Type type, Factory factory) {
    if (!factory) {
        Factories().erase(type);
        return;
    }
    Factories()[type] = std::move(factory);
}

bool RelicKinds::IsMarker(Relic::Type type) {
    return !Factories().contains(type);
}

}  // namespace mb
