/*
 * Update derives the time left from the moment stored in Start, and shows it as a number that
 * shrinks during each second.
 */
#include "combat/Countdown.hpp"

#include <cmath>
#include <string>

#include "combat/PlayerManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace mb {

void Countdown::Start() {
    text = engine::Ref<engine::Text>(GetComponent<engine::Text>());
    startTime = engine::Time::unscaledTimeExact;
}

void Countdown::Update() {
    // 2.5 seconds after Start t is 8.5: the label reads 8 at scale 1 + 0.3 * 0.5 = 1.15.
    const double t = startTime - engine::Time::unscaledTimeExact + SPAN;
    const double whole = std::floor(t);
    if (engine::Text* label = text.get()) {
        label->text = std::to_string(static_cast<int>(whole));
        const float s = textSizeOffSet + textSizeMultiplier * static_cast<float>(t - whole);
        label->transform().localScale = {s, s, 1};
    }
    if (t <= 1)
        if (PlayerManager* player = PlayerManager::instance.get()) player->OnDeathPressed();
}

}  // namespace mb
