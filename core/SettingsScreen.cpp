/*
 * Default answer of the seam: draws nothing, offers no retire confirmation.
 */
#include "core/SettingsScreen.hpp"

namespace mb {

engine::GameObject* SettingsScreen::Build(const Request&) {
    return nullptr;
}

}  // namespace mb
