/*
 * Runs one flash: Update derives size and opacity from the age, while a call by name, set up in
 * Start, removes the object.
 */
#include "combat/ProcEffect.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/MethodTable.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

const engine::MethodTable& ProcEffect::Methods() const {
    // Holds the name that Start hands to Invoke; the two strings must match.
    static const engine::MethodTable table =
        engine::MethodTable(Component::Methods()).Add("DestroyEffect", &ProcEffect::DestroyEffect);
    return table;
}

void ProcEffect::Start() {
    Invoke("DestroyEffect", LIFETIME);
}

void ProcEffect::StartEffect(const engine::SpritePtr& sprite) {
    if (image && sprite) image->sprite = sprite;
}

void ProcEffect::Update() {
    // Game time, so the flash holds still under the revival offer.
    age_ += engine::Time::deltaTime;
    // Capped so alpha stays at 0 until removal; at 0.3 s k is 0.5, scale 1.3, alpha 0.5.
    const float k = std::min(age_ / FLASH_SECONDS, 1.0f);
    const float s = 1 + 0.6f * k;
    transform().localScale = {s, s, 1};
    if (engine::Image* picture = image.get()) picture->color.a = 1 - k;
}

void ProcEffect::DestroyEffect() {
    engine::Destroy(&gameObject());
}

}  // namespace mb
