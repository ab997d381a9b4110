#pragma once
// Where an interface element is on screen: the screen position of its pivot, its rotation and
// scale, and its rect in local units around the pivot. Computed by the interface pass from the
// canvas down; a value type, owned by whoever asked for it.
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"

namespace engine {

struct UiFrame {
    Vec2 position;       // the pivot, in screen pixels
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};    // local units to screen pixels
    Rect rect;           // local units, relative to the pivot

    Vec2 ToScreen(Vec2 local) const;
    Vec2 ToLocal(Vec2 screen) const;
    bool Contains(Vec2 screen) const;
    Vec2 ScreenCenter() const { return ToScreen(rect.Center()); }
    // The rect at its screen size around its screen centre, before rotation: what the rotated
    // draws of the Renderer take.
    Rect ScreenRect() const { return ScreenRectOf(rect); }
    Rect ScreenRectOf(const Rect& local) const;
    // The axis-aligned box around the rotated rect.
    Rect ScreenBounds() const;
    // The frame of a child with this transform and local rect.
    UiFrame Child(const Transform& t, const Rect& childRect) const;
};

}  // namespace engine
