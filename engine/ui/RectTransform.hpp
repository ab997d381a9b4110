#pragma once
// The box of an interface element inside its parent's box: anchors (fractions of the parent),
// a pivot (fraction of its own box), the pivot's offset from the anchors and the size beyond
// what the anchors span. The interface pass turns these into the object's Transform position
// (relative to the parent's pivot, in the canvas's reference units), so world positions of
// interface objects are screen pixels. Moving the Transform directly (tweens, game code) moves
// the anchored position with it. Owned by its GameObject.
#include "engine/ui/UiComponent.hpp"

namespace engine {

class RectTransform : public UiComponent {
    ENGINE_COMPONENT(RectTransform)
public:
    RectTransform() : UiComponent(UiKind::RECT_TRANSFORM) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // The box in local units around the pivot, in the current parent.
    Rect rect() const;
    Vec2 size() const;
    // Sets sizeDelta so that the box has this size with the current anchors.
    void SetSize(Vec2 size);
    // Fills the parent: anchors at the corners, no extra size, centred.
    void Stretch();

    // On screen: the centre, the axis-aligned bounds, and the whole frame.
    Vec2 ScreenCenter() const;
    Rect ScreenBounds() const;
    UiFrame Frame() const;

    // The interface pass: the box within a parent box (local units around the parent's pivot),
    // picking up any direct move of the Transform since the last pass, and writing the position.
    Rect Sync(const Rect& parentRect);
    // A canvas drives its own box.
    void DriveAsCanvas(const Rect& canvasRect);

private:
    friend class GridLayout;
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect LocalRect(const Rect& parentRect) const;
    void Place(const Rect& parentRect);
    Rect ParentRect() const;

    Vec2 anchoredPosition_{};
    Vec2 written_{};  // the Transform position this component last wrote
};

}  // namespace engine
