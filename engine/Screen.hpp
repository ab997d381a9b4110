#pragma once
// The screen the game draws on: its size in pixels and a request for a resolution, which the
// window backend honours as far as the desktop allows (full screen only when the player's
// setting asks for it).
#include <functional>

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height, bool fullscreen);
    // Installed by the application; none: requests are ignored (headless).
    static void SetResolutionHook(std::function<void(int, int, bool)> hook);
};

}  // namespace engine
