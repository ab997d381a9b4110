#include "core/StatusCatalogue.hpp"

namespace mb {

std::vector<StatusTextTarget> StatusCatalogue::LocalisableStatuses() const {
    return {};
}

StatusCatalogue& StatusCatalogue::Current() {
    static StatusCatalogue absent;
    return current ? *current : absent;
}

void StatusCatalogue::Install(std::shared_ptr<StatusCatalogue> statusCatalogue) {
    current = std::move(statusCatalogue);
}

}  // namespace mb
