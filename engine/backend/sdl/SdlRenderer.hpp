#pragma once
// The window's Renderer, owned by the SDL backend. It flips the engine's y-up screen coordinates
// to SDL's y-down ones and draws shapes as triangle geometry. Each frame is drawn into a target
// texture and then copied to the window, so the last finished frame can still be read back for a
// screenshot after it has been presented.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/backend/sdl/SdlHandles.hpp"
#include "engine/backend/sdl/SdlTextCache.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // Accelerated with vsync unless software is asked for or the accelerated one cannot start.
    // Null with a message when neither starts or a font cannot be opened.
    static std::unique_ptr<SdlRenderer> Create(SDL_Window* window, const BackendConfig& config,
                                               std::string& error);

    Vec2 ScreenSize() const override { return {static_cast<float>(width), static_cast<float>(height)}; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color c, float radius = 0, float rotationDegrees = 0) override;
    void StrokeRect(const Rect& r, Color c, float width, float radius = 0) override;
    void FillCircle(Vec2 centre, float radius, Color c) override;
    void FillPolygon(const std::vector<Vec2>& points, Color c) override;
    void DrawLine(Vec2 a, Vec2 b, float width, Color c) override;
    void DrawSprite(const Sprite& sprite, const Rect& r, Color tint, float rotationDegrees = 0) override;

    float MeasureText(std::string_view utf8, const FontStyle& style) override;
    float LineHeight(const FontStyle& style) override;
    float Ascent(const FontStyle& style) override;
    void DrawText(std::string_view utf8, Vec2 origin, const FontStyle& style, Color c) override;
    std::u32string MissingGlyphs(std::string_view utf8, const FontStyle& style) override;

    void PushClip(const Rect& r) override;
    void PopClip() override;

    bool SaveScreenshot(const std::string& path, int supersize = 1) override;

    // Shows the finished frame in the window.
    void Present();
    // Re-reads the output size; the backend calls it when the window changes size.
    void UpdateSize();
    // Output pixels per window unit on each axis (2 on a double-density display).
    Vec2 PixelScale() const { return pixelScale; }
    // The render device was lost with every texture on it; they are made again when drawn.
    void OnDeviceReset();
    const SdlTextCache& textCache() const { return text; }

private:
    SdlRenderer(SDL_Window* window, SdlPtr<SDL_Renderer> renderer, const BackendConfig& config);

    SDL_FPoint ToSdl(Vec2 p) const { return {p.x, static_cast<float>(height) - p.y}; }
    bool Hidden(Color c) const { return clippedAway || c.a <= 0; }
    // Draws `points` (y up) as the triangles listed in `indices`, all in one colour.
    void DrawTriangles(const std::vector<Vec2>& points, Color c);
    void ApplyClip();
    // A picture's texture, loaded on first use; an SVG is rasterised for the drawn size (in a few
    // sizes' steps, so a growing icon does not rasterise every frame) and kept per size.
    SDL_Texture* SpriteTexture(const Sprite& sprite, const SDL_FRect& dst);
    // The last finished frame as opaque ARGB pixels, top row first.
    bool ReadFrame(std::vector<Uint32>& pixels, int& w, int& h, std::string& error);

    SDL_Window* window;
    SdlPtr<SDL_Renderer> renderer;
    SdlTextCache text;
    // By file path (an SVG's with "@<width>x<height>"); null: the file would not load.
    std::unordered_map<std::string, SdlPtr<SDL_Texture>> sprites;
    SdlPtr<SDL_Texture> frame;
    bool drawToTarget = true;
    bool frameFinished = false;
    int width = 0, height = 0;
    Vec2 pixelScale{1, 1};

    std::vector<SDL_Rect> clips;
    bool clippedAway = false;

    // Reused between draws so that shapes do not allocate every frame.
    std::vector<Vec2> outline, inner, shape;
    std::vector<int> indices;
    std::vector<SDL_Vertex> vertices;
    // Without a target texture the frame is read back before each present and kept here.
    std::vector<Uint32> lastFrame;
    int lastWidth = 0, lastHeight = 0;
};

}  // namespace engine
