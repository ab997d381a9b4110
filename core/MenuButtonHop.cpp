/*
 * Stores at start the element's position minus its target's screen point, then adds that
 * difference to the target's current screen point on each update.
 */
#include "core/MenuButtonHop.hpp"

#include "engine/media/Camera.hpp"

namespace mb {

bool MenuButtonHop::TargetOnScreen(engine::Vec3& out) const {
    const engine::Camera* camera = engine::Camera::main();
    const engine::GameObject* target = targetObj.get();
    if (!camera || !target) return false;
    out = camera->WorldToScreenPoint(target->transform.position());
    return true;
}

void MenuButtonHop::Start() {
    engine::Vec3 screen;
    if (TargetOnScreen(screen)) offset = transform().position() - screen;
}

void MenuButtonHop::Update() {
    engine::Vec3 screen;
    // Without a camera or target the element stays put.
    if (TargetOnScreen(screen)) transform().SetPosition(offset + screen);
}

}  // namespace mb
