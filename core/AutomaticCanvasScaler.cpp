/*
 * Chooses once, on Awake, which side the canvas scales by, then removes only this component, not
 * its object.
 */
#include "core/AutomaticCanvasScaler.hpp"

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace mb {

float AutomaticCanvasScaler::MatchFor(int width, int height) {
    // Integer division decides: 1999 by 1000 gives 1 and matches the width, 2000 by 1000 gives 2
    // and matches the height.
    return height > 0 && width / height >= 2 ? 1.0f : 0.0f;
}

void AutomaticCanvasScaler::Awake() {
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->matchWidthOrHeight = MatchFor(engine::Screen::width(), engine::Screen::height());
    engine::Destroy(this);
}

}  // namespace mb
