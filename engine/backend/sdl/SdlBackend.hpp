#pragma once
// The desktop backend: one SDL window with its renderer, the event pump feeding Input, the
// clipboard, the frame clock and the audio device. Application owns it for the whole run.
#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "engine/Backend.hpp"
#include "engine/backend/sdl/SdlAudio.hpp"
#include "engine/backend/sdl/SdlHandles.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"

namespace engine {

class SdlBackend final : public Backend {
public:
    SdlBackend() = default;
    ~SdlBackend() override { Close(); }

    bool Open(const BackendConfig& config, std::string& error) override;
    void Close() override;
    bool PollEvents() override;
    Renderer& renderer() override;
    void Present() override;
    double NowSeconds() override;
    void SetClipboard(const std::string& text) override;
    std::string GetClipboard() override;
    bool IsHeadless() const override { return false; }
    void SetResolution(int width, int height, bool fullscreen) override;

    SDL_Window* sdlWindow() const { return window.get(); }

private:
    // Window units (y down) to screen pixels (y up).
    Vec2 ToScreen(float x, float y) const;
    void OnFinger(const SDL_TouchFingerEvent& e);

    bool libraries = false;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<SdlRenderer> draw;
    SdlAudio audio;
    Uint64 clockStart = 0;
    // Only the first finger down drives the pointer until it lifts.
    std::optional<SDL_FingerID> finger;
};

}  // namespace engine
