#pragma once
// EffectFade: the life of one hit or area effect drawn by code. Each time its object is switched
// on it starts again: it swells and fades over `lifetime` seconds of game time, then a copy made
// for one hit goes and an area effect kept by the board switches itself off. Owned by the effect.
#include "engine/Component.hpp"

namespace mb {

class EffectFade : public engine::Component {
    ENGINE_COMPONENT(EffectFade)
public:
    float lifetime = 0.45f;
    float growth = 0.6f;
    bool destroyAtEnd = true;

    void OnEnable() override;
    void Update() override;

private:
    void Show(float t);

    float age_ = 0;
};

}  // namespace mb
