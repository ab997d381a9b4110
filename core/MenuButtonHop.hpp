#pragma once
// MenuButtonHop: keeps an interface element at the distance it started from an object of the
// game world as seen on screen, as the object or the camera moves. Screen content.
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace mb {

class MenuButtonHop : public engine::Component {
    ENGINE_COMPONENT(MenuButtonHop)
public:
    engine::Vec3 offset;
    engine::Ref<engine::GameObject> targetObj;

    void Start() override;
    void Update() override;

private:
    // The target's position on screen through the main camera; none without either.
    bool TargetOnScreen(engine::Vec3& out) const;
};

}  // namespace mb
