#pragma once
// PopupManager: the base of the two reward popups (the loot popup and the card choice popup) of a
// site's scene. It opens and closes the popup, fades it every frame, and, whenever one closes,
// checks whether the site is over: both popups closed ends a fight, an event or a treasure room.
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace engine {
class CanvasGroup;
}

namespace mb {

class PopupManager : public engine::Component {
    ENGINE_COMPONENT(PopupManager)
public:
    // Each fade step moves the alpha this share of the way toward just beyond its end, per second.
    static constexpr float FADE_SPEED = 4;

    bool isActivated = false;
    // Opened at least once since the object first ran.
    bool isInitialized = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Hides the popup object once it has faded out.
    virtual void DeactivateCompleted();
    virtual void SetActive(bool isActive);
    void Update() override;
    const engine::MethodTable& Methods() const override;

    // The end-of-site check run by every close.
    static void CheckSceneEnd();
};

}  // namespace mb
