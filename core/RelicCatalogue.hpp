#pragma once
// RelicCatalogue: what the scene flow's start-up asks of the relics: the registry of relic
// templates. The relic family (relics/LiveRelicCatalogue) installs it at boot; without it there are no
// relics.
#include <memory>

namespace mb {

class RelicCatalogue {
public:
    virtual ~RelicCatalogue() = default;

    // Start-up, step 5.
    virtual void Initialize();

    static RelicCatalogue& Current();
    // Null puts the absent relics back.
    static void Install(std::shared_ptr<RelicCatalogue> relicCatalogue);

private:
    static inline std::shared_ptr<RelicCatalogue> current;
};

}  // namespace mb
