#pragma once
// RelicCatalogue: what the scene flow's start-up and the language ask of the relic family: the
// registry of relic templates, and the relic and curse templates to localise. The relic family
// (relics/LiveRelicCatalogue) installs it at boot; without it there are no relics.
#include <memory>
#include <vector>

#include "core/TextTargets.hpp"

namespace mb {

class RelicCatalogue {
public:
    virtual ~RelicCatalogue() = default;

    // Start-up, step 5.
    virtual void Initialize();
    // The relic and curse templates the language writes their names and descriptions into.
    virtual std::vector<NamedTextTarget> LocalisableRelics() const;
    virtual std::vector<NamedTextTarget> LocalisableCurses() const;

    static RelicCatalogue& Current();
    // Null puts the absent relics back.
    static void Install(std::shared_ptr<RelicCatalogue> relicCatalogue);

private:
    static inline std::shared_ptr<RelicCatalogue> current;
};

}  // namespace mb
