#pragma once
// A press area: catches the pointer over its box and reports down, up and click to code
// callbacks. Game components on the same object can instead publish OnPointerDown, OnPointerUp
// or OnPointerClick in their method tables; the interface calls those on any object the pointer
// reaches. The callbacks are not copied with the object (they may have captured the original).
// Owned by its GameObject.
#include <functional>

#include "engine/ui/UiComponent.hpp"

namespace engine {

class PointerHandler : public UiComponent {
    ENGINE_COMPONENT(PointerHandler)
public:
    PointerHandler() : UiComponent(UiKind::POINTER_HANDLER) {}
    PointerHandler(const PointerHandler& o) : UiComponent(o) {}

    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    std::function<void()> onPointerClick;

    // Between a press on it and the release.
    bool isHeld() const { return held_; }

    bool IsRaycastTarget() const override { return true; }
    bool ReceivesPointer() const override { return true; }
    void OnPointer(PointerEvent event) override;
    void OnDisable() override { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace engine
