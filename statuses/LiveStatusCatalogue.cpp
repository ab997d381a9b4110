/*
 * Hands the request for localisable statuses straight to StatusTemplates and keeps no list itself.
 */
#include "statuses/LiveStatusCatalogue.hpp"

#include "statuses/StatusTemplates.hpp"

namespace mb {

std::vector<StatusTextTarget> LiveStatusCatalogue::LocalisableStatuses() const {
    return StatusTemplates::LocalisableTemplates();
}

}  // namespace mb
