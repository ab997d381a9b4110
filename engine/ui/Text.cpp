/*
 * Lays out a label and draws it line by line. Text goes through Runs, which parses it again only
 * when the string or the rich text flag changes, and then through LayoutIn, which rebuilds a
 * layout only when its key differs. Layouts are in screen pixels, so the preferred sizes divide by
 * the scale to return to local units. Painting and measuring the height share one cache, and the
 * width on one line has its own, so they do not evict each other.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/ui/UiSystem.hpp"

namespace engine {

// A new public setting must be added to this list, or copies will fall back to its default.
Text::Text(const Text& o)
    : UiComponent(o),
      text(o.text),
      fontSize(o.fontSize),
      color(o.color),
      bold(o.bold),
      alignment(o.alignment),
      wrap(o.wrap),
      richText(o.richText),
      lineSpacing(o.lineSpacing),
      raycastTarget(o.raycastTarget) {}

const std::vector<TextRun>& Text::Runs() {
    if (!parsed_ || parsedText_ != text || parsedRich_ != richText) {
        if (richText) {
            runs_ = ParseRichText(text);
        } else {
            runs_.clear();
            if (!text.empty()) runs_.push_back(TextRun{text, std::nullopt, false, 0});
        }
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
    }
    return runs_;
}

// The returned reference points into the cache, so the next rebuild of that cache changes what it
// refers to. The label's own colour is not in the key because Paint applies it, so a colour change
// or a fade costs no new layout.
const TextLayout& Text::LayoutIn(Cache& cache, float maxWidth, float scale, const TextMetrics& metrics) {
    const std::vector<TextRun>& runs = Runs();
    // Compared field by field first so the common case (nothing changed) copies no string.
    const Key& k = cache.key;
    const bool same = cache.valid && k.text == text && k.fontSize == fontSize && k.bold == bold &&
                      k.richText == richText && k.lineSpacing == lineSpacing && k.maxWidth == maxWidth &&
                      k.scale == scale && k.renderer == metrics.renderer;
    if (!same) {
        cache.key = {text, fontSize, bold, richText, lineSpacing, maxWidth, scale, metrics.renderer};
        cache.layout = TextLayout::Build(runs, {fontSize, bold}, scale, maxWidth, lineSpacing, metrics);
        cache.valid = true;
    }
    return cache.layout;
}

float Text::ScaleOf(const UiFrame& frame) const {
    return std::fabs(frame.scale.y);
}

const TextLayout& Text::LayoutFor(const UiFrame& frame, const TextMetrics& metrics) {
    // A width of 0 stands for no wrapping all the way down to the layout builder.
    const float width = wrap ? std::fabs(frame.rect.width * frame.scale.x) : 0;
    // A box with no width cannot wrap anything: lay the text out on its lines.
    return LayoutIn(boxed_, width > 0 ? width : 0, ScaleOf(frame), metrics);
}

const TextLayout& Text::layout() {
    return LayoutFor(UiSystem::FrameOf(gameObject()), UiSystem::CurrentTextMetrics());
}

void Text::RefreshLayout() {
    layout();
}

float Text::preferredWidth() {
    const UiFrame frame = UiSystem::FrameOf(gameObject());
    const float scale = ScaleOf(frame);
    // A scale of zero would make the division below meaningless. Otherwise 240 pixels at scale 2
    // come back as 120 units.
    if (scale <= 0) return 0;
    return LayoutIn(unwrapped_, 0, scale, UiSystem::CurrentTextMetrics()).width / scale;
}

float Text::preferredHeight() {
    const UiFrame frame = UiSystem::FrameOf(gameObject());
    const float scale = ScaleOf(frame);
    if (scale <= 0) return 0;
    return LayoutFor(frame, UiSystem::CurrentTextMetrics()).height / scale;
}

void Text::Paint(Renderer& renderer, const UiFrame& frame, float alpha) {
    const float fade = color.a * alpha;
    if (fade <= 0 || text.empty()) return;
    const TextLayout& l = LayoutFor(frame, UiSystem::CurrentTextMetrics());
    const Rect box = frame.ScreenRect();
    // Works down from the top edge, with y pointing up. In a box 100 high at y = 0, a layout 40
    // high with a fraction of 0.5 starts at 100 - 60 * 0.5 = 70.
    float top = box.y + box.height - (box.height - l.height) * VerticalFractionFromTop(alignment);
    for (const TextLine& line : l.lines) {
        const float left = box.x + (box.width - line.width) * HorizontalFraction(alignment);
        const float baseline = std::round(top - line.ascent);
        for (const TextSegment& seg : line.segments) {
            // Blank segments have nothing to draw, and the later ones keep their place because
            // each stores its own x.
            if (seg.text.find_first_not_of(' ') == std::string::npos) continue;
            Color c = seg.color ? *seg.color : color;
            // A tag's alpha is multiplied by the label's, so fading the label also fades its
            // coloured parts: 0.5 and 0.5 give 0.25 before the frame's alpha.
            c.a = (seg.color ? seg.color->a * color.a : color.a) * alpha;
            renderer.DrawText(seg.text, {std::round(left + seg.x), baseline}, seg.style, c);
        }
        top -= line.height;
    }
}

}  // namespace engine
