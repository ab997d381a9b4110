#pragma once
// The root of an interface: scales its hierarchy from the 1920x1080 reference to the screen,
// matching width, height or a blend of both in log space, with the origin at the bottom left.
// One per scene usually; canvases draw by sortingOrder (higher on top), ties by scene load order
// then creation order. A canvas under another canvas is only part of its parent's hierarchy.
// Owned by its GameObject; the interface pass drives the object's transform.
#include <vector>

#include "engine/ui/UiComponent.hpp"

namespace engine {

class Canvas : public UiComponent {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr Vec2 kReferenceResolution{1920, 1080};

    Canvas();
    Canvas(const Canvas& o);
    ~Canvas() override;

    float matchWidthOrHeight = 0;  // 0: match width, 1: match height
    int sortingOrder = 0;
    // Drawn as the main camera sees it: the canvas moves opposite to the camera's noise, so a
    // camera shake shakes what it holds (presses follow what is drawn).
    bool followsMainCamera = false;

    float scaleFactor() const;
    // The canvas's size in its own (reference) units.
    Vec2 size() const;
    // This canvas's frame; also writes it into the object's transform, so that the world
    // positions of interface objects are screen pixels.
    UiFrame RootFrame() const;
    // Screen pixels the canvas is moved by this frame (zero unless it follows the main camera).
    Vec2 CameraShift() const;
    // Under no other canvas.
    bool isRoot() const;

    // The application sets this from the backend every frame; headless runs keep 1280x720.
    static void SetScreenSize(Vec2 size);
    static Vec2 ScreenSize();
    static float ScaleFactorFor(Vec2 screen, float matchWidthOrHeight);

    // Root canvases that are active and enabled, in drawing order (bottom first).
    static void CollectRoots(std::vector<Canvas*>& out);

    void Awake() override;

private:
    unsigned long long creation_;
    bool registered_ = false;
};

}  // namespace engine
