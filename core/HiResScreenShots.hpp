#pragma once
// HiResScreenShots: a developer's key: "k" writes the screen at twice its resolution to
// screenshots/screenshot<count>.png in the working directory, counting from 0.
#include "engine/Component.hpp"

namespace mb {

class HiResScreenShots : public engine::Component {
    ENGINE_COMPONENT(HiResScreenShots)
public:
    int resWidth = 3840;
    int resHeight = 2160;
    int count = 0;

    void LateUpdate() override;
};

}  // namespace mb
