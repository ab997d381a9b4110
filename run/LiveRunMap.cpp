#include "run/LiveRunMap.hpp"

namespace mb {

void LiveRunMap::StartGeneration() {
    generator_.StartGeneration();
}

}  // namespace mb
