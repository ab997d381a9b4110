/*
 * Overwrites the object's scale each frame with a time-driven value from 1 to 1 + amount.
 */
#include "core/PulseEffect.hpp"

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Time.hpp"

namespace mb {

void PulseEffect::Update() {
    const float s = 1 + engine::mathf::PingPong(engine::Time::time * speed, amount);
    transform().localScale = {s, s, s};
}

}  // namespace mb
