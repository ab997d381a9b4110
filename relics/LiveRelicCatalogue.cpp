#include "relics/LiveRelicCatalogue.hpp"

#include "relics/Relic.hpp"

namespace mb {

void LiveRelicCatalogue::Initialize() {
    Relic::InitializeDictionary();
}

}  // namespace mb
