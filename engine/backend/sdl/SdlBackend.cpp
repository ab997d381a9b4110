/*
 * Runs an SDL window with its renderer and audio, and turns SDL events into entries in the
 * engine's Input queue. Open starts the shared libraries, then the window, the renderer and the
 * optional audio. Close takes them down so that each goes before what it depends on, and also
 * cleans up after an Open that failed part way. PollEvents drains SDL's queue and converts
 * positions to a y axis that runs up from the bottom of the screen.
 */
#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <stdexcept>

#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl/SdlDriverAllocations.hpp"

namespace engine {
namespace {
// SDL_image's loaders are not reference counted, so several open backends share one start.
int openLibraries = 0;

bool StartLibraries(std::string& error) {
    const SdlDriverAllocations drivers;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        // Video has started by now and must be stopped here, since Open returns without calling
        // Close when this function fails.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Only the first opener runs IMG_Init, and a missing PNG loader is a warning rather than a
    // failure. The count goes up either way, to pair with StopLibraries.
    if (openLibraries++ == 0 && !(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG))
        Log::Warning(std::string("no PNG support, sprites will not show: ") + IMG_GetError());
    return true;
}

void StopLibraries() {
    const SdlDriverAllocations drivers;
    // IMG_Quit waits for the last backend, while TTF_Quit and SDL_QuitSubSystem keep their own
    // counts and so run every time.
    if (--openLibraries == 0) IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

KeyCode KeyFromSdl(SDL_Keycode k) {
    // Works by offset, so the letters of KeyCode must be consecutive: SDLK_c is two past SDLK_a
    // and gives KeyCode::A + 2. Digits and F1 to F12 go the same way.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::SPACE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::RETURN;
        case SDLK_ESCAPE:
            return KeyCode::ESCAPE;
        case SDLK_BACKSPACE:
            return KeyCode::BACKSPACE;
        case SDLK_TAB:
            return KeyCode::TAB;
        case SDLK_LEFT:
            return KeyCode::LEFT;
        case SDLK_RIGHT:
            return KeyCode::RIGHT;
        case SDLK_UP:
            return KeyCode::UP;
        case SDLK_DOWN:
            return KeyCode::DOWN;
        default:
            return KeyCode::NONE;
    }
}

// SDL numbers buttons left 1, middle 2, right 3; the engine's are left 0, right 1, middle 2.
int ButtonFromSdl(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

bool SdlBackend::Open(const BackendConfig& config, std::string& error) {
    if (window) {
        error = "the window is already open";
        return false;
    }
    if (!StartLibraries(error)) return false;
    // Records that Close owes one StopLibraries; the failures below all go through Close.
    libraries = true;

    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    {
        const SdlDriverAllocations drivers;
        window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      config.width, config.height, flags));
    }
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        Close();
        return false;
    }
    draw = SdlRenderer::Create(window.get(), config, error);
    if (!draw) {
        Close();
        return false;
    }
    if (config.audio) audio.Open();
    clockStart = SDL_GetPerformanceCounter();
    return true;
}

void SdlBackend::Close() {
    const SdlDriverAllocations drivers;
    // Audio stops first so that no callback is running during the teardown; the renderer goes
    // before the window it draws on.
    audio.Close();
    draw.reset();
    window.reset();
    finger.reset();
    if (libraries) StopLibraries();
    libraries = false;
}

void SdlBackend::SetResolution(int width, int height, bool) {
    // The desktop full-screen flag includes the plain full-screen bit, so a window in either mode
    // keeps its size.
    if (!window || (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(window.get(), width, height);
}

Renderer& SdlBackend::renderer() {
    if (!draw) throw std::logic_error("the SDL backend's renderer was used before Open");
    return *draw;
}

void SdlBackend::Present() {
    if (draw) draw->Present();
}

double SdlBackend::NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

std::string SdlBackend::GetClipboard() {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocated the text, so SDL_free must release it, once it has been copied.
    SDL_free(text);
    return result;
}

Vec2 SdlBackend::ToScreen(float x, float y) const {
    const Vec2 scale = draw->PixelScale();
    // SDL's y runs down from the top. With a scale of 2 and a screen 1440 high, a window y of 100
    // gives 1440 - 200 = 1240.
    return {x * scale.x, draw->ScreenSize().y - y * scale.y};
}

void SdlBackend::OnFinger(const SDL_TouchFingerEvent& e) {
    // Touches SDL makes up from the mouse arrive as mouse events too.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const bool down = e.type == SDL_FINGERDOWN;
    // The first finger down acts as the pointer until it lifts. Other fingers are ignored
    // meanwhile, and with none tracked the test below also drops stray moves and lifts.
    if (down && !finger) finger = e.fingerId;
    if (finger != e.fingerId) return;
    const Vec2 size = draw->ScreenSize();
    // Finger positions run from 0 to 1: on a 1280 by 720 screen, (0.25, 0.25) becomes (320, 540).
    // The move is queued before the button so that the press lands at this position.
    Input::QueuePointerMove({e.x * size.x, size.y - e.y * size.y});
    if (e.type == SDL_FINGERMOTION) return;
    Input::QueueButton(0, down);
    if (!down) finger.reset();
}

bool SdlBackend::PollEvents() {
    if (!draw) return false;
    // Quit is remembered rather than returned at once, so events queued behind it are still
    // handled.
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) draw->UpdateSize();
                break;
            case SDL_RENDER_DEVICE_RESET:
                draw->OnDeviceReset();
                break;
            case SDL_MOUSEMOTION:
                // Touches also arrive as made-up mouse events; the finger events already carry them.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::QueuePointerMove(
                        ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID) {
                    Input::QueuePointerMove(
                        ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                    Input::QueueButton(ButtonFromSdl(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                OnFinger(e.tfinger);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Holding a key makes SDL repeat the key-down event; repeats are dropped so that
                // one press queues one down.
                if (!e.key.repeat) Input::QueueKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    return quit;
}

std::unique_ptr<Backend> CreateSdlBackend() {
    return std::make_unique<SdlBackend>();
}

}  // namespace engine
