#pragma once
// What the interface and the figures draw with. Coordinates are screen pixels with the origin at
// the bottom left. The desktop backend draws with SDL; the headless one measures text the same way
// but draws nothing (or, with a screenshot asked for, renders offscreen through SDL).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

struct FontStyle {
    float pixelSize = 28;
    bool bold = false;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vec2 ScreenSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    // A filled rectangle with rounded corners (radius 0: square), rotated about its centre.
    virtual void FillRect(const Rect& r, Color c, float radius = 0, float rotationDegrees = 0) = 0;
    // A rectangle outline of the given width, drawn inside the rectangle.
    virtual void StrokeRect(const Rect& r, Color c, float width, float radius = 0) = 0;
    virtual void FillCircle(Vec2 centre, float radius, Color c) = 0;
    // A filled convex or concave simple polygon (triangulated as a fan from its first point, so
    // pass convex outlines or split shapes into convex parts).
    virtual void FillPolygon(const std::vector<Vec2>& points, Color c) = 0;
    virtual void DrawLine(Vec2 a, Vec2 b, float width, Color c) = 0;
    // A sprite with a file, stretched over r and tinted; rotation about the centre.
    virtual void DrawSprite(const Sprite& sprite, const Rect& r, Color tint, float rotationDegrees = 0) = 0;

    // Text: one run of UTF-8 in one style, its baseline starting at `origin`.
    virtual float MeasureText(std::string_view utf8, const FontStyle& style) = 0;
    virtual float LineHeight(const FontStyle& style) = 0;
    virtual float Ascent(const FontStyle& style) = 0;
    virtual void DrawText(std::string_view utf8, Vec2 origin, const FontStyle& style, Color c) = 0;
    // The characters of `utf8` that no face of the renderer's fonts can draw, in order, each once.
    // A renderer without fonts (headless) draws no glyphs and reports none.
    virtual std::u32string MissingGlyphs(std::string_view /*utf8*/, const FontStyle& /*style*/) { return {}; }

    // Clipping to a rectangle; nested clips intersect.
    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;

    // Writes the last finished frame as a PNG. False (with a logged reason) when it cannot.
    virtual bool SaveScreenshot(const std::string& path, int supersize = 1) = 0;
};

// Text metrics without a font: used headless, so that layout and pointer routing agree with the
// window closely enough for tests (DejaVu Sans averages about 0.55 em per character; Chinese,
// Japanese and Korean characters are a full em).
class ApproximateTextMetrics {
public:
    static float Measure(std::string_view utf8, const FontStyle& style);
    static float LineHeight(const FontStyle& style) { return style.pixelSize * 1.17f; }
    static float Ascent(const FontStyle& style) { return style.pixelSize * 0.93f; }
};

}  // namespace engine
