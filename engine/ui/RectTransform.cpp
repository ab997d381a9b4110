/*
 * Converts between anchored positions and Transform positions within a parent box. Place records
 * what it writes in written_, and a Transform that differs from it has been moved by other code.
 * Sync adopts such a move before placing again, while anchoredPosition only reports it.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/ui/UiSystem.hpp"

namespace engine {

Vec2 RectTransform::AnchorReference(const Rect& p) const {
    return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Rect RectTransform::LocalRect(const Rect& p) const {
    const float w = p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float h = p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::Place(const Rect& parentRect) {
    const Vec2 at = AnchorReference(parentRect) + anchoredPosition_;
    transform().localPosition.x = at.x;
    transform().localPosition.y = at.y;
    written_ = at;
}

Rect RectTransform::Sync(const Rect& parentRect) {
    const Vec2 now = transform().localPosition.xy();
    // Must come before Place, which overwrites the Transform and would lose the move. Without a
    // move the stored offset stays, so a resized parent shifts the element with its anchors.
    if (now != written_) anchoredPosition_ = now - AnchorReference(parentRect);
    Place(parentRect);
    return LocalRect(parentRect);
}

void RectTransform::DriveAsCanvas(const Rect& canvasRect) {
    anchorMin = anchorMax = pivot = Vec2{0, 0};
    sizeDelta = {canvasRect.width, canvasRect.height};
    anchoredPosition_ = written_ = Vec2{0, 0};
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    // Without a parent the rectangle is empty, so the anchors add nothing and the size is
    // sizeDelta alone.
    return parent ? UiSystem::FrameOf(*parent).rect : Rect{};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 now = transform().localPosition.xy();
    if (now == written_) return anchoredPosition_;
    return now - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Place(ParentRect());
}

Rect RectTransform::rect() const {
    return LocalRect(ParentRect());
}

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.width, r.height};
}

void RectTransform::SetSize(Vec2 size) {
    const Rect p = ParentRect();
    // Takes off what the anchors already span: a width of 300 in a parent of 400 with anchors 0
    // and 1 stores -100. The position needs no update, since it does not depend on the size.
    sizeDelta = {size.x - p.width * (anchorMax.x - anchorMin.x),
                 size.y - p.height * (anchorMax.y - anchorMin.y)};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {0, 0};
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::ScreenCenter() const {
    return Frame().ScreenCenter();
}
Rect RectTransform::ScreenBounds() const {
    return Frame().ScreenBounds();
}
UiFrame RectTransform::Frame() const {
    return UiSystem::FrameOf(gameObject());
}

}  // namespace engine
