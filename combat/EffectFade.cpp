#include "combat/EffectFade.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Image.hpp"

namespace mb {

void EffectFade::OnEnable() {
    age_ = 0;
    Show(0);
}

void EffectFade::Update() {
    age_ += engine::Time::deltaTime;
    const float t = lifetime > 0 ? std::min(1.0f, age_ / lifetime) : 1.0f;
    Show(t);
    if (t < 1) return;
    if (destroyAtEnd)
        engine::Destroy(&gameObject());
    else
        gameObject().SetActive(false);
}

// The rings grow from their own size and fade out; the effect's own scale stays the caller's (a
// hit effect is scaled to its target).
void EffectFade::Show(float t) {
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().GetChild(i);
        const float s = 1 + growth * t;
        child->transform.localScale = {s, s, 1};
        if (engine::Image* image = child->GetComponent<engine::Image>()) image->color.a = 1 - t;
    }
}

}  // namespace mb
