#pragma once
// Clips its object's descendants to its box, for drawing and for the pointer (scrolling lists,
// card windows). Axis-aligned: a rotated mask clips to its bounds. Owned by its GameObject.
#include "engine/ui/UiComponent.hpp"

namespace engine {

class RectMask : public UiComponent {
    ENGINE_COMPONENT(RectMask)
public:
    RectMask() : UiComponent(UiKind::RECT_MASK) {}
};

}  // namespace engine
