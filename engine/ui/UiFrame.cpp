/*
 * Converts between an element's local units and screen pixels. ToScreen scales, rotates, then
 * moves to the pivot; ToLocal undoes those steps in reverse, and the hit test relies on it. Child
 * chains frames by sending the child's position through the parent's ToScreen, adding rotations
 * and multiplying scales per axis.
 */
#include "engine/ui/UiFrame.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float ZRotation(const Quaternion& q) {
    if (q == Quaternion{}) return 0;
    return q.EulerAngles().z;
}
}  // namespace

Vec2 UiFrame::ToScreen(Vec2 local) const {
    return position + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

Vec2 UiFrame::ToLocal(Vec2 screen) const {
    const Vec2 v = Rotate(screen - position, -rotation);
    // An axis scaled to zero has no inverse, so its coordinate becomes 0 instead of a division by
    // zero.
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y};
}

bool UiFrame::Contains(Vec2 screen) const {
    // ToLocal gives 0 on a flat axis, which can lie inside the rect, so a collapsed element is
    // ruled out first.
    if (scale.x == 0 || scale.y == 0) return false;
    return rect.Contains(ToLocal(screen));
}

Rect UiFrame::ScreenRectOf(const Rect& local) const {
    const Vec2 c = ToScreen(local.Center());
    // A negative scale mirrors the element, but its size must stay positive: width 10 at scale -2
    // gives 20.
    const float w = std::fabs(local.width * scale.x), h = std::fabs(local.height * scale.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

Rect UiFrame::ScreenBounds() const {
    if (rotation == 0) return ScreenRect();
    const Vec2 corners[4] = {ToScreen({rect.x, rect.y}), ToScreen({rect.x + rect.width, rect.y}),
                             ToScreen({rect.x, rect.y + rect.height}),
                             ToScreen({rect.x + rect.width, rect.y + rect.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

UiFrame UiFrame::Child(const Transform& t, const Rect& childRect) const {
    UiFrame f;
    f.position = ToScreen(t.localPosition.xy());
    f.rotation = rotation + ZRotation(t.localRotation);
    f.scale = {scale.x * t.localScale.x, scale.y * t.localScale.y};
    f.rect = childRect;
    return f;
}

}  // namespace engine
