/*
 * Sets the text's colour from the global clock each frame, green and blue falling together to 0.6.
 */
#include "core/TitleColorChanger.hpp"

#include "engine/Math.hpp"
#include "engine/Time.hpp"

namespace mb {

void TitleColorChanger::Update() {
    engine::Text* text = graphic.get();
    if (!text) return;
    const float p = engine::mathf::PingPong(engine::Time::time / 3, 0.4f);
    text->color = engine::Color{1, 1 - p, 1 - p, 1};
}

}  // namespace mb
