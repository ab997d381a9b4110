#pragma once
// LiveRunMap: the run's answer to the scene flow's map questions; it builds the current act's map
// from the run record each time the map screen has loaded.
#include "core/RunMap.hpp"
#include "run/MapGenerator.hpp"

namespace mb {

class LiveRunMap final : public RunMap {
public:
    void StartGeneration() override;

    const MapGenerator& Generator() const { return generator_; }

private:
    MapGenerator generator_;
};

}  // namespace mb
