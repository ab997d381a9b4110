#pragma once
// LiveRelicCatalogue: the relic family as the scene flow's start-up and the language see it: the
// registry of relic templates and the relic and curse templates to localise. Installed at boot.
#include "core/RelicCatalogue.hpp"

namespace mb {

class LiveRelicCatalogue final : public RelicCatalogue {
public:
    void Initialize() override;
    std::vector<NamedTextTarget> LocalisableRelics() const override;
    std::vector<NamedTextTarget> LocalisableCurses() const override;
};

}  // namespace mb
