/*
 * Fallback catalogue: its empty lists let callers loop without a special case.
 */
#include "core/RelicCatalogue.hpp"

namespace mb {

void RelicCatalogue::Initialize() {}

std::vector<NamedTextTarget> RelicCatalogue::LocalisableRelics() const {
    return {};
}

std::vector<NamedTextTarget> RelicCatalogue::LocalisableCurses() const {
    return {};
}

}  // namespace mb
