/*
 * Converts between world units and pixels with one scale, pixelsPerUnit, around the view's centre,
 * which both directions take from viewPosition. A camera enters a shared list at Awake and leaves
 * it in its destructor; main searches that list.
 */
#include "engine/media/Camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/media/CameraNoise.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {
// Live cameras in creation order, for Camera::main.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// Leaves registered_ false and the noise link empty, so the copy joins the list and finds its own
// noise in its own Awake.
Camera::Camera(const Camera& o)
    : Component(o), orthographicSize(o.orthographicSize), fieldOfView(o.fieldOfView), isMain(o.isMain) {}

Camera::~Camera() {
    if (registered_) std::erase(Cameras(), this);
}

void Camera::Awake() {
    Register();
    // CameraNoise::Awake makes the same link from its side, so it does not matter which of the two
    // wakes first.
    if (auto* noise = GetComponent<CameraNoise>()) noise_ = noise;
}

void Camera::Register() {
    if (registered_) return;
    registered_ = true;
    Cameras().push_back(this);
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->isMain && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// The interface and the world share one screen: the canvas's setting, which the window updates.
Vec2 Camera::screenSize() {
    const Vec2 s = Canvas::ScreenSize();
    // At least one pixel each way, so the scale stays above zero even when the window reports no
    // size.
    return {std::max(1.0f, s.x), std::max(1.0f, s.y)};
}

void Camera::SetScreenSize(Vec2 pixels) {
    Canvas::SetScreenSize(pixels);
}

int Camera::pixelWidth() const {
    return static_cast<int>(screenSize().x);
}
int Camera::pixelHeight() const {
    return static_cast<int>(screenSize().y);
}

float Camera::pixelsPerUnit() const {
    // 1080 pixels high with orthographicSize 5 gives 108 pixels per unit. The fallback of 1 keeps
    // ScreenToWorldPoint from dividing by zero.
    return orthographicSize > 0 ? screenSize().y / (2 * orthographicSize) : 1.0f;
}

Vec3 Camera::viewPosition() const {
    const Vec3 p = transform().position();
    return noise_ ? p + noise_->offset() : p;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = viewPosition();
    const Vec2 screen = screenSize();
    const float ppu = pixelsPerUnit();
    // On a screen 1920 wide at 108 pixels per unit, a point 2 units right of the centre lands at
    // 216 + 960 = 1176.
    return {(world.x - view.x) * ppu + screen.x / 2, (world.y - view.y) * ppu + screen.y / 2,
            world.z - view.z};
}

// Undoes WorldToScreenPoint step by step, so a change to one must be mirrored in the other.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 view = viewPosition();
    const Vec2 size = screenSize();
    const float ppu = pixelsPerUnit();
    return {view.x + (screen.x - size.x / 2) / ppu, view.y + (screen.y - size.y / 2) / ppu,
            view.z + screen.z};
}

}  // namespace engine
