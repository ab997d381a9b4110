#pragma once
// The shared part of buttons and dropdowns: whether they take presses (their own flag and every
// canvas group above), whether the pointer holds them, and the colour tint of their target
// picture for each state. Owned by its GameObject.
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiComponent.hpp"

namespace engine {

class Selectable : public UiComponent {
public:
    Selectable() : UiComponent(UiKind::SELECTABLE) {}

    bool interactable = true;
    // The picture tinted by state; the object's own Image when none is set.
    Ref<Image> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsRaycastTarget() const override { return true; }
    bool ReceivesPointer() const override { return true; }
    bool AcceptsPress() const override { return IsInteractable(); }
    void OnPointer(PointerEvent event) override;

protected:
    // A press released over it while it takes presses.
    virtual void OnClicked() = 0;

private:
    void ApplyTint();
    bool pressed_ = false;
};

}  // namespace engine
