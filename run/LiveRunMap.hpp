#pragma once
// LiveRunMap: the run's answer to the scene flow's map questions; once the map screen has loaded
// it builds and draws the current act's map from the run record.
#include "core/RunMap.hpp"

namespace mb {

class LiveRunMap final : public RunMap {
public:
    void StartGeneration() override;
};

}  // namespace mb
