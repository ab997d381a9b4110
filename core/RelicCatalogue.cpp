#include "core/RelicCatalogue.hpp"

namespace mb {

void RelicCatalogue::Initialize() {}

std::vector<NamedTextTarget> RelicCatalogue::LocalisableRelics() const {
    return {};
}

std::vector<NamedTextTarget> RelicCatalogue::LocalisableCurses() const {
    return {};
}

RelicCatalogue& RelicCatalogue::Current() {
    static RelicCatalogue absent;
    return current ? *current : absent;
}

void RelicCatalogue::Install(std::shared_ptr<RelicCatalogue> relicCatalogue) {
    current = std::move(relicCatalogue);
}

}  // namespace mb
