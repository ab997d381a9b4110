#pragma once
// The interface pass over every canvas: drawing in order (canvases by sorting order, then each
// hierarchy in sibling order, a parent before its children) and routing the pointer to the
// top-most target the canvas groups let it reach, the reverse of that order. A press goes to the
// nearest object from the target upwards that handles the pointer (a Button, Dropdown,
// PointerHandler, or a component publishing OnPointerDown, OnPointerUp or OnPointerClick);
// release is sent to the same object, and a click when the release lands on it again.
// The application calls ProcessPointer at each frame's beginning (after Input::BeginFrame) and
// Draw in the render step; headless runs route the same way, so tests press by object name.
#include <string_view>

#include "engine/GameObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/TextLayout.hpp"
#include "engine/ui/UiFrame.hpp"

namespace engine {

class Canvas;

class UiSystem {
public:
    static void ProcessPointer();
    static void Draw(Renderer& renderer);

    // The top-most pointer target at a screen point; null when the pointer would reach none.
    static GameObject* Raycast(Vec2 screen);
    // The object pointer events at a target go to: the target or its nearest ancestor that
    // handles the pointer.
    static GameObject* HandlerOf(GameObject* target);
    // The object a press went down on, until its release.
    static GameObject* pressedObject();
    // Forgets a press in progress.
    static void ResetPointer();

    // Test helpers. The first active object of that name under a canvas (canvases top-most
    // first, each depth first in sibling order).
    static GameObject* FindByName(std::string_view name);
    static Vec2 ScreenCenterOf(GameObject& object);
    // Queues a pointer move, press and release at the object's centre through Input. False when
    // there is no such object or a press there would not reach it or do nothing.
    static bool Press(std::string_view name);
    static bool Press(GameObject& object);

    // Where an object is: through its canvas (the top-most one above it) and parent chain.
    static UiFrame FrameOf(GameObject& object);
    static Canvas* RootCanvasOf(const GameObject& object);
    // Measures with the renderer that is drawing, else the running backend's, else the
    // approximate metrics.
    static TextMetrics CurrentTextMetrics();
};

}  // namespace engine
