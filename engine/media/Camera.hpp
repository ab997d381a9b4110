#pragma once
// Camera: the orthographic 2D view of the world. It maps world points to screen pixels (origin
// bottom left) and back, centred on its object's position plus whatever a CameraNoise on the
// same object adds, so shakes move everything drawn through it. Owned by its GameObject. The
// screen size is the one the interface's Canvas uses, kept current by the window.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class CameraNoise;

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;
    Camera(const Camera& o);
    ~Camera() override;

    // Half the view's height in world units.
    float orthographicSize = 5;
    // Kept for the game; the view itself is orthographic.
    float fieldOfView = 60;
    // Tagged as the main camera.
    bool isMain = true;

    // The first active, enabled camera tagged main, in creation order; null when there is none.
    static Camera* main();
    static Vec2 screenSize();
    static void SetScreenSize(Vec2 pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    float pixelsPerUnit() const;

    // Where the view is centred this frame: the object's position plus the noise's offset.
    Vec3 viewPosition() const;
    // Screen pixels (y from the bottom); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void Awake() override;

private:
    friend class CameraNoise;
    void Register();
    Ref<CameraNoise> noise_;
    bool registered_ = false;
};

}  // namespace engine
