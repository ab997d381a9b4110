#pragma once
// LiveRelicCatalogue: the scene flow's start-up step that builds the registry of relic
// templates (Relic::InitializeDictionary). Installed at boot.
#include "core/RelicCatalogue.hpp"

namespace mb {

class LiveRelicCatalogue final : public RelicCatalogue {
public:
    void Initialize() override;
};

}  // namespace mb
