#include "core/RunMap.hpp"

namespace mb {

void RunMap::StartGeneration() {}

}  // namespace mb
