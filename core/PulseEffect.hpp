#pragma once
// PulseEffect: makes its object breathe: the scale swells by up to `amount` and back, at `speed`.
// Screen content puts it on whatever should draw the eye.
#include "engine/Component.hpp"

namespace mb {

class PulseEffect : public engine::Component {
    ENGINE_COMPONENT(PulseEffect)
public:
    float speed = 1;
    float amount = 0.1f;

    void Update() override;
};

}  // namespace mb
