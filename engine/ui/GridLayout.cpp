/*
 * Works out columns and rows from the number of children that take part, aligns the block of used
 * cells in the padded box, then places each child by its index. Counting and placing must skip the
 * same children, or the indices would no longer match the grid.
 */
#include "engine/ui/GridLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {
int FitCount(float space, float cell, float gap) {
    // Avoids dividing by zero or a negative step.
    if (cell + gap <= 0) return 1;
    // A row of n cells has n - 1 gaps, so one gap is added to the space: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from losing an exact fit.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
int CeilDiv(int a, int b) {
    // Rounds up for positive counts: 7 children in 3 columns need 9 / 3 = 3 rows.
    return (a + b - 1) / b;
}
}  // namespace

void GridLayout::ApplyLayout() {
    ApplyLayout(UiSystem::FrameOf(gameObject()).rect);
}

void GridLayout::ApplyLayout(const Rect& box) {
    int n = 0;
    for (const auto& child : gameObject().children())
        if (child->activeSelf() && child->GetComponent<RectTransform>()) ++n;
    if (n == 0) return;

    const float innerW = box.width - padding.left - padding.right;
    const float innerH = box.height - padding.top - padding.bottom;
    int columns, rows;
    // At least 1, because the count is used as a divisor.
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FIXED_COLUMN_COUNT) {
        columns = fixed;
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FIXED_ROW_COUNT) {
        rows = fixed;
        columns = CeilDiv(n, rows);
    } else if (startAxis == Axis::HORIZONTAL) {
        columns = FitCount(innerW, cellSize.x, spacing.x);
        rows = CeilDiv(n, columns);
    } else {
        rows = FitCount(innerH, cellSize.y, spacing.y);
        columns = CeilDiv(n, rows);
    }
    // The block is as wide and tall as the cells in use.
    const int usedColumns = startAxis == Axis::HORIZONTAL ? std::min(columns, n) : CeilDiv(n, rows);
    const int usedRows = startAxis == Axis::VERTICAL ? std::min(rows, n) : CeilDiv(n, columns);
    const float blockW = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float blockH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
    // With 500 inside and a block of 320, centring adds 90 to the left padding.
    const float startX = padding.left + (innerW - blockW) * HorizontalFraction(childAlignment);
    const float startY = padding.top + (innerH - blockH) * VerticalFractionFromTop(childAlignment);

    int i = 0;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // Across three columns, child 4 lands in column 1, row 1.
        const int column = startAxis == Axis::HORIZONTAL ? i % columns : i / rows;
        const int row = startAxis == Axis::HORIZONTAL ? i / columns : i % rows;
        ++i;
        const float left = startX + column * (cellSize.x + spacing.x);
        const float top = startY + row * (cellSize.y + spacing.y);
        rt->anchorMin = rt->anchorMax = Vec2{0, 1};
        rt->sizeDelta = cellSize;
        // Offsets run from the box's top left to the child's pivot, with y negative downwards: a
        // 100x100 cell at left 110, top 0 with a centred pivot gets (160, -50).
        rt->anchoredPosition_ = {left + rt->pivot.x * cellSize.x, -(top + (1 - rt->pivot.y) * cellSize.y)};
        rt->Place(box);
    }
}

}  // namespace engine
