/*
 * Hands the catalogue's calls on to static functions of Relic and Curse, and holds no state of its
 * own.
 */
#include "relics/LiveRelicCatalogue.hpp"

#include "relics/Curse.hpp"
#include "relics/Relic.hpp"

namespace mb {

void LiveRelicCatalogue::Initialize() {
    Relic::InitializeDictionary();
}

std::vector<NamedTextTarget> LiveRelicCatalogue::LocalisableRelics() const {
    return Relic::LocalisableTemplates();
}

std::vector<NamedTextTarget> LiveRelicCatalogue::LocalisableCurses() const {
    return Curse::LocalisableTemplates();
}

}  // namespace mb
