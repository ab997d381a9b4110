/*
 * Saves a numbered screenshot in the frame in which K goes down.
 */
#include "core/HiResScreenShots.hpp"

#include <string>

#include "engine/Device.hpp"
#include "engine/Input.hpp"

namespace mb {

void HiResScreenShots::LateUpdate() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::K)) return;
    engine::Device::CaptureScreenshot("screenshots/screenshot" + std::to_string(count) + ".png", 2);
    // Raised after each capture, so the next file gets another name.
    count += 1;
}

}  // namespace mb
