#pragma once
// RunMap: what the scene flow asks of the map generator once "MapScene" has loaded. The map
// generator answers, through a view installed at boot; until then nothing is generated.
#include <memory>

namespace mb {

class RunMap {
public:
    virtual ~RunMap() = default;

    virtual void StartGeneration();

    static RunMap& Current();
    // Null puts the absent map back.
    static void Install(std::shared_ptr<RunMap> runMap);

private:
    static inline std::shared_ptr<RunMap> current;
};

}  // namespace mb
