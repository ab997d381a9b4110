#pragma once
// AutomaticCanvasScaler: makes its object's canvas scale by the screen's width, or by its height
// on screens twice as wide as high or wider, then leaves. Scene content, placed on a canvas.
#include "engine/Component.hpp"

namespace mb {

class AutomaticCanvasScaler : public engine::Component {
    ENGINE_COMPONENT(AutomaticCanvasScaler)
public:
    void Awake() override;
    // 0 (match the width) unless the integer quotient of width by height is 2 or more (1).
    static float MatchFor(int width, int height);
};

}  // namespace mb
