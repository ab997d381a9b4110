/*
 * Reads the size from the canvas, cut to whole pixels, and passes resolution requests with a
 * positive width and height to one stored hook, which is empty until SetResolutionHook fills it.
 */
#include "engine/Screen.hpp"

#include "engine/ui/Canvas.hpp"

namespace engine {
namespace {
std::function<void(int, int, bool)>& Hook() {
    static std::function<void(int, int, bool)> hook;
    return hook;
}
}  // namespace

int Screen::width() {
    return static_cast<int>(Canvas::ScreenSize().x);
}
int Screen::height() {
    return static_cast<int>(Canvas::ScreenSize().y);
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    if (width > 0 && height > 0 && Hook()) Hook()(width, height, fullscreen);
}

void Screen::SetResolutionHook(std::function<void(int, int, bool)> hook) {
    Hook() = std::move(hook);
}

}  // namespace engine
