#include "run/LiveRunEvents.hpp"

#include "run/EncounterManager.hpp"

namespace mb {

void LiveRunEvents::RunEnded() {
    EncounterManager::customCase.clear();
}

}  // namespace mb
