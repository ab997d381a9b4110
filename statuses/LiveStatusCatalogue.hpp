#pragma once
// LiveStatusCatalogue: the status family as the language sees it: the status templates to
// localise. Installed at boot.
#include "core/StatusCatalogue.hpp"

namespace mb {

class LiveStatusCatalogue final : public StatusCatalogue {
public:
    std::vector<StatusTextTarget> LocalisableStatuses() const override;
};

}  // namespace mb
