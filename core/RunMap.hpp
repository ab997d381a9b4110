#pragma once
// RunMap: what the scene flow asks of the map generator once "MapScene" has loaded. The map
// generator answers, through a view installed at boot; until then nothing is generated.
#include <memory>

#include "core/Seam.hpp"

namespace mb {

class RunMap : public Seam<RunMap> {
public:
    virtual ~RunMap() = default;

    virtual void StartGeneration();
};

}  // namespace mb
