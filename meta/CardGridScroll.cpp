/*
 * Turns a vertical pointer drag into a clamped scroll offset and moves the grid by it. Update
 * records the pointer and the offset at the press, and while the button is held it sets the offset
 * from the distance to that point. SetScroll is the one place that changes scroll_, with MaxScroll
 * as its upper limit.
 */
#include "meta/CardGridScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GridLayout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb {
namespace {
// A pointer that moves this far (reference units) while down is a drag, not a tap.
constexpr float kDragThreshold = 16;
}  // namespace

void CardGridScroll::OnEnable() {
    SetScroll(0);
}

float CardGridScroll::MaxScroll() const {
    const engine::GameObject* grid = content.get();
    const auto* view = gameObject().GetComponent<engine::RectTransform>();
    if (!grid || !view) return 0;
    const auto* layout = grid->GetComponent<engine::GridLayout>();
    if (!layout) return 0;
    // Inactive children take no place in the grid, so hiding cards shortens the scroll range.
    int shown = 0;
    for (const auto& child : grid->children())
        if (child->activeSelf()) ++shown;
    const int columns = std::max(1, layout->constraintCount);
    // Rounds up: 11 cards in 5 columns give (11 + 4) / 5 = 3 rows, and no cards give 0.
    const int rows = (shown + columns - 1) / columns;
    const float height = rows * layout->cellSize.y + std::max(0, rows - 1) * layout->spacing.y +
                         layout->padding.top + layout->padding.bottom;
    return std::max(0.0f, height - view->sizeDelta.y);
}

void CardGridScroll::SetScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, MaxScroll());
    if (engine::GameObject* grid = content.get())
        if (auto* rt = grid->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({rt->anchoredPosition().x, scroll_});
}

void CardGridScroll::Update() {
    // Clamps again each frame, since the number of cards shown may have dropped and left the old
    // offset beyond the new end.
    SetScroll(scroll_);
    const engine::Canvas* canvas = engine::UiSystem::RootCanvasOf(gameObject());
    const float unit = canvas ? canvas->scaleFactor() : 1;
    const engine::Vec3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        const auto* view = gameObject().GetComponent<engine::RectTransform>();
        pointerHeld_ = view && view->ScreenBounds().Contains({pointer.x, pointer.y});
        pressY_ = pointer.y;
        pressScroll_ = scroll_;
    }
    if (pointerHeld_ && engine::Input::GetMouseButton(0)) {
        // Pointer positions are in screen pixels and offsets in canvas units: 60 pixels at a scale
        // of 2 move the grid by 30.
        const float moved = (pointer.y - pressY_) / unit;
        if (std::fabs(moved) > kDragThreshold) dragging_ = true;
        if (dragging_) SetScroll(pressScroll_ + moved);
    }
    // dragging_ holds until this Update sees the button up, so code that handles the release can
    // still ask IsDragging before then.
    if (!engine::Input::GetMouseButton(0)) {
        pointerHeld_ = false;
        dragging_ = false;
    }
}

}  // namespace mb
