/*
 * Gives the default answer, an empty list of statuses to localise.
 */
#include "core/StatusCatalogue.hpp"

namespace mb {

std::vector<StatusTextTarget> StatusCatalogue::LocalisableStatuses() const {
    return {};
}

}  // namespace mb
