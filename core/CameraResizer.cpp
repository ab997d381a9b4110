/*
 * Sets the wider view once at start: 1500 by 1000 gives exactly 1.5 and is changed, 1600 by 1000
 * is not.
 */
#include "core/CameraResizer.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/media/Camera.hpp"

namespace mb {

void CameraResizer::Start() {
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (aspect > SQUARISH_ASPECT) return;
    if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = SQUARISH_FIELD_OF_VIEW;
}

}  // namespace mb
