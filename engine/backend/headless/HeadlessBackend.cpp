/*
 * Provides a backend without a window: Open checks the configured size and hands it to the
 * renderer, which counts clip pushes and pops within a frame.
 */
#include "engine/backend/headless/HeadlessBackend.hpp"

#include <memory>
#include <stdexcept>

#include "engine/Log.hpp"

namespace engine {

void HeadlessRenderer::EndFrame() {
    // A push without a pop is logged at the end of the frame and forgotten, while a pop without a
    // push throws at once.
    if (clipDepth > 0) {
        Log::Error("a frame ended with " + std::to_string(clipDepth) + " clip(s) still pushed");
        clipDepth = 0;
    }
}

void HeadlessRenderer::PopClip() {
    if (clipDepth == 0) throw std::logic_error("PopClip without a matching PushClip");
    --clipDepth;
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path, int) {
    Log::Error("cannot write " + path +
               ": headless runs without a renderer cannot take screenshots; use the offscreen video driver");
    return false;
}

bool HeadlessBackend::Open(const BackendConfig& config, std::string& error) {
    // Both sides must be above zero: 0 by 720 fails with a message naming that size, and the
    // renderer keeps the size it had.
    if (config.width <= 0 || config.height <= 0) {
        error = "the screen size must be positive, not " + std::to_string(config.width) + "x" +
                std::to_string(config.height);
        return false;
    }
    draw.SetScreenSize({static_cast<float>(config.width), static_cast<float>(config.height)});
    return true;
}

std::unique_ptr<Backend> CreateHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace engine
