#pragma once
// SettingsScreen: what a screen of the run asks of the settings panel: its switches, the class
// level, the version line, the community button and the retire question, drawn into the panel the
// screen fades in and out. The menus' panel builder answers, installed at boot; until then the
// panel stays empty.
#include <functional>
#include <string>

#include "core/Seam.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

namespace mb {

class SettingsScreen : public Seam<SettingsScreen> {
public:
    // The panel face's size in reference units: a screen places a face of this size.
    static constexpr engine::Vec2 PANEL_SIZE{1240, 820};

    struct Request {
        engine::GameObject* owner = nullptr;  // shown and hidden with the panel
        engine::GameObject* panel = nullptr;  // the face the content is drawn into
        std::string closeButtonName;
        std::function<void()> onClose;
        // Only where a run is in progress.
        bool withRetire = false;
    };

    virtual ~SettingsScreen() = default;

    // Returns the retire confirmation it built, hidden; null when there is none.
    virtual engine::GameObject* Build(const Request& request);
};

}  // namespace mb
