#pragma once
// StatusCatalogue: what the language asks of the status family: the status templates to localise,
// whose names also become markup keywords. The status family (statuses/LiveStatusCatalogue)
// installs it at boot; without it there are no statuses to localise.
#include <memory>
#include <vector>

#include "core/TextTargets.hpp"

namespace mb {

class StatusCatalogue {
public:
    virtual ~StatusCatalogue() = default;

    virtual std::vector<StatusTextTarget> LocalisableStatuses() const;

    static StatusCatalogue& Current();
    // Null puts the empty catalogue back.
    static void Install(std::shared_ptr<StatusCatalogue> statusCatalogue);

private:
    static inline std::shared_ptr<StatusCatalogue> current;
};

}  // namespace mb
