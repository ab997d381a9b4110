/*
 * Paints an interface box as a sprite, a shape or a sector, then its outline, then the name of a
 * sprite that has no file. Paint settles the colours first and returns early when neither fill nor
 * outline would show. It works out the whole box and the filled part in local units and has the
 * frame turn both into screen rectangles. The outline and the name go by the whole box, however
 * little of it is filled.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// The smaller ratio makes both sides fit, and the space left over is split evenly. A 200 by 100
// sprite in a 100 by 100 box gets s = 0.5, so it becomes 100 by 50, offset by 25 in y. A size of
// zero or less returns the box unchanged, before any division.
Rect FitAspect(const Rect& r, Vec2 native) {
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float s = std::min(r.width / native.x, r.height / native.y);
    const float w = native.x * s, h = native.y * s;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void FillSector(Renderer& renderer, const Rect& screen, float rotation, float fill, Color c) {
    // The count follows the arc: a fill of 0.5 gives 24 segments of 7.5 degrees, and a thin sliver
    // still gets two.
    const int segments = std::max(2, static_cast<int>(std::ceil(48 * fill)));
    const Vec2 centre = screen.Center();
    const float radius = std::min(screen.width, screen.height) / 2;
    std::vector<Vec2> points;
    points.reserve(segments + 2);
    points.push_back(centre);
    for (int i = 0; i <= segments; ++i) {
        // The angle starts at 90 degrees, the top, and decreases, so without rotation a fill of
        // 0.25 ends at 0 degrees, on the right.
        const float a = (90 + rotation - 360 * fill * i / segments) * kDegToRad;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    renderer.FillPolygon(points, c);
}
}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    // SetSize allows for the anchors, so the box gets the sprite's size even when they stretch it.
    rt->SetSize(sprite->size);
}

void Image::Paint(Renderer& renderer, const UiFrame& frame, float alpha) {
    const float fill = mathf::Clamp01(fillAmount);
    Color fillColor = color * stateTint;
    fillColor.a *= alpha;
    Color lineColor = outlineColor * stateTint;
    lineColor.a *= alpha;
    const bool outlined = outlineWidth > 0 && lineColor.a > 0;
    if ((fill <= 0 || fillColor.a <= 0) && !outlined) return;

    const bool picture = sprite && sprite->HasFile();
    const Rect local = picture && preserveAspect ? FitAspect(frame.rect, sprite->size) : frame.rect;
    const Rect whole = frame.ScreenRectOf(local);
    Rect part = local;
    if (fillMethod == FillMethod::HORIZONTAL) part.width *= fill;
    if (fillMethod == FillMethod::VERTICAL) part.height *= fill;
    const Rect partOnScreen = frame.ScreenRectOf(part);
    const float unit = std::min(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    const float halfSide = std::min(whole.width, whole.height) / 2;
    const float radius = shape == Shape::CIRCLE ? halfSide
                         : shape == Shape::RECT ? 0
                                                : std::min(cornerRadius * unit, halfSide);

    if (fill > 0 && fillColor.a > 0) {
        // A full radial fill goes on to the branches below and shows the sprite or the shape
        // instead of a sector.
        if (fillMethod == FillMethod::RADIAL && fill < 1) {
            FillSector(renderer, whole, frame.rotation, fill, fillColor);
        } else if (picture) {
            // The clip cuts the sprite at the fill edge; drawing it into the smaller rectangle
            // would squash it.
            if (fill < 1) renderer.PushClip(partOnScreen);
            renderer.DrawSprite(*sprite, whole, fillColor, frame.rotation);
            if (fill < 1) renderer.PopClip();
        } else if (shape == Shape::CIRCLE) {
            if (fill < 1) renderer.PushClip(partOnScreen);
            renderer.FillCircle(whole.Center(), halfSide, fillColor);
            if (fill < 1) renderer.PopClip();
        } else {
            // A short fill can be narrower than two corners: a strip 10 pixels wide holds the
            // radius to 5.
            const float partRadius = std::min(radius, std::min(partOnScreen.width, partOnScreen.height) / 2);
            renderer.FillRect(partOnScreen, fillColor, partRadius, frame.rotation);
        }
    }
    if (outlined) renderer.StrokeRect(whole, lineColor, outlineWidth * unit, radius);
    if (sprite && !picture && !sprite->name.empty()) PaintStandInName(renderer, whole, unit, alpha);
}

// Artwork that has no file yet shows its name on the drawn panel, so the screen stays readable.
void Image::PaintStandInName(Renderer& renderer, const Rect& screen, float unit, float alpha) const {
    FontStyle style;
    style.pixelSize = std::round(std::min(22.0f * unit * 1.3f, screen.height / 3));
    if (style.pixelSize < 6) return;
    float width = renderer.MeasureText(sprite->name, style);
    if (width > screen.width * 0.9f) {
        // Scales the size by the excess: 20 pixels measuring 200 wide in a box of 100 becomes 9.
        // The width is measured again because the centring below depends on it.
        style.pixelSize = std::floor(style.pixelSize * screen.width * 0.9f / width);
        if (style.pixelSize < 6) return;
        width = renderer.MeasureText(sprite->name, style);
    }
    const Vec2 centre = screen.Center();
    const float baseline = std::round(centre.y + renderer.LineHeight(style) / 2 - renderer.Ascent(style));
    Color muted = Color::Hex(0xa59e92);
    muted.a *= alpha;
    renderer.DrawText(sprite->name, {centre.x - width / 2, baseline}, style, muted);
}

}  // namespace engine
