/*
 * Passes each pointer event to its callback, if one is set; the held flag changes first, so a
 * callback that asks isHeld gets the new state.
 */
#include "engine/ui/PointerHandler.hpp"

namespace engine {

void PointerHandler::OnPointer(PointerEvent event) {
    switch (event) {
        case PointerEvent::DOWN:
            held_ = true;
            if (onPointerDown) onPointerDown();
            break;
        case PointerEvent::UP:
            held_ = false;
            if (onPointerUp) onPointerUp();
            break;
        case PointerEvent::CLICK:
            if (onPointerClick) onPointerClick();
            break;
    }
}

}  // namespace engine
