#pragma once
// Lays its active children out in cells of one size, in sibling order: along rows first
// (HORIZONTAL) or columns first (VERTICAL), with a fixed column or row count or as many columns
// (rows) as fit. Children are placed from the top left, the whole block aligned in the padded
// box. The interface pass applies it before drawing or routing the pointer. Owned by its
// GameObject; it moves its children's RectTransforms.
#include "engine/ui/Alignment.hpp"
#include "engine/ui/UiComponent.hpp"

namespace engine {

class GridLayout : public UiComponent {
    ENGINE_COMPONENT(GridLayout)
public:
    enum class Axis { HORIZONTAL, VERTICAL };
    enum class Constraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    GridLayout() : UiComponent(UiKind::GRID_LAYOUT) {}

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;
    Axis startAxis = Axis::HORIZONTAL;
    Constraint constraint = Constraint::FLEXIBLE;
    int constraintCount = 2;
    Alignment childAlignment = Alignment::UPPER_LEFT;

    // Positions the children now.
    void ApplyLayout();
    // The interface pass, with this object's box already known.
    void ApplyLayout(const Rect& box);
};

}  // namespace engine
