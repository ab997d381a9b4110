#pragma once
// Countdown: the timer on the revival panel. It runs on real time, since the panel stops game
// time, and declines the offer for the player once its ten seconds are up. Owned by the panel.
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

class Countdown : public engine::Component {
    ENGINE_COMPONENT(Countdown)
public:
    static constexpr double SPAN = 11;

    engine::Ref<engine::Text> text;
    double startTime = 0;
    float textSizeOffSet = 1;
    float textSizeMultiplier = 0.3f;

    void Start() override;
    void Update() override;
};

}  // namespace mb
