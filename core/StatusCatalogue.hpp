#pragma once
// StatusCatalogue: what the language asks of the status family: the status templates to localise,
// whose names also become markup keywords. The status family (statuses/LiveStatusCatalogue)
// installs it at boot; without it there are no statuses to localise.
#include <memory>
#include <vector>

#include "core/Seam.hpp"
#include "core/TextTargets.hpp"

namespace mb {

class StatusCatalogue : public Seam<StatusCatalogue> {
public:
    virtual ~StatusCatalogue() = default;

    virtual std::vector<StatusTextTarget> LocalisableStatuses() const;
};

}  // namespace mb
