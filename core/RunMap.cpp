#include "core/RunMap.hpp"

namespace mb {

void RunMap::StartGeneration() {}

RunMap& RunMap::Current() {
    static RunMap absent;
    return current ? *current : absent;
}

void RunMap::Install(std::shared_ptr<RunMap> runMap) {
    current = std::move(runMap);
}

}  // namespace mb
