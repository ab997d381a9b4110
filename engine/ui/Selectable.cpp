/*
 * Keeps the pressed state and writes the matching tint to the target picture. The tint is set
 * again in every LateUpdate, because a flag or a canvas group can change without a pointer event.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::StateAt(gameObject()).interactable;
}

void Selectable::Awake() {
    pressed_ = false;  // a copy of a held element is not held
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // White leaves the picture's own colours unchanged, so no state tint remains after disabling.
    if (Image* image = targetGraphic.get()) image->stateTint = Color::White();
}

void Selectable::ApplyTint() {
    Image* image = targetGraphic.get();
    if (!image) return;
    // Disabled wins over pressed, so an element that stops being interactable during a press shows
    // the disabled colour at once.
    image->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointer(PointerEvent event) {
    switch (event) {
        case PointerEvent::DOWN:
            // A press that starts while the element is not interactable does not count as held,
            // even if it becomes interactable before the release.
            pressed_ = IsInteractable();
            break;
        case PointerEvent::UP:
            pressed_ = false;
            break;
        case PointerEvent::CLICK:
            if (IsInteractable()) OnClicked();
            break;
    }
    ApplyTint();
}

}  // namespace engine
