#pragma once
// RelicCatalogue: what the scene flow's start-up and the language ask of the relic family: the
// registry of relic templates, and the relic and curse templates to localise. The relic family
// (relics/LiveRelicCatalogue) installs it at boot; without it there are no relics.
#include <memory>
#include <vector>

#include "core/Seam.hpp"
#include "core/TextTargets.hpp"

namespace mb {

class RelicCatalogue : public Seam<RelicCatalogue> {
public:
    virtual ~RelicCatalogue() = default;

    // Start-up, step 5.
    virtual void Initialize();
    // The relic and curse templates the language writes their names and descriptions into.
    virtual std::vector<NamedTextTarget> LocalisableRelics() const;
    virtual std::vector<NamedTextTarget> LocalisableCurses() const;
};

}  // namespace mb
