#pragma once
// A platform backend: the window (or none), its renderer, input events, audio device and
// clipboard. The SDL backend lives in engine/backend/sdl; the headless one in
// engine/backend/headless. Game code never sees either.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.hpp"

namespace engine {

// A face asked for each character the regular and bold faces lack, in the order listed. A font
// collection names its face by family; a script that needs shaping names its ISO 15924 code.
struct FallbackFont {
    std::string path;
    std::string boldPath;
    std::string family;  // empty: the file's first face
    std::string script;  // empty: none set
};

struct BackendConfig {
    std::string title = "Marrowbeck";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool softwareRenderer = false;
    bool audio = true;
    std::string fontPath;      // regular face
    std::string boldFontPath;  // bold face
    // Faces that cannot be opened are left out with a warning; the regular and bold faces must open.
    std::vector<FallbackFont> fallbackFonts = {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "Noto Sans CJK JP", ""},
        {"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf",
         "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf", "", "Deva"},
    };
};

class Backend {
public:
    virtual ~Backend() = default;
    // False with a message naming what failed.
    virtual bool Open(const BackendConfig& config, std::string& error) = 0;
    virtual void Close() = 0;
    // Moves the platform's events into Input; true when the window was asked to close.
    virtual bool PollEvents() = 0;
    virtual Renderer& renderer() = 0;
    virtual void Present() = 0;
    // Monotonic wall-clock seconds (the window's frame clock; headless never reads it).
    virtual double NowSeconds() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string GetClipboard() = 0;
    virtual bool IsHeadless() const = 0;
    // A resolution the game asks for. The desktop keeps the player's full-screen setting and
    // only sizes a window; headless ignores it.
    virtual void SetResolution(int /*width*/, int /*height*/, bool /*fullscreen*/) {}
};

std::unique_ptr<Backend> CreateHeadlessBackend();
// Defined by the SDL backend library.
std::unique_ptr<Backend> CreateSdlBackend();

}  // namespace engine
