#pragma once
// SettingsPanel: draws a settings panel into a screen's panel face and puts its SettingsManager
// on the object shown and hidden with it. The main menu calls it directly; the screens of a run
// reach it through the SettingsScreen seam, as this builder is installed at boot.
#include "core/SettingsScreen.hpp"

namespace mb {

class SettingsPanel final : public SettingsScreen {
public:
    // The page the community button opens.
    static constexpr const char* COMMUNITY_ADDRESS = "https://community.marrowbeck.example/chat";

    engine::GameObject* Build(const Request& request) override;
};

}  // namespace mb
