#pragma once
// Lines of styled text broken to fit a width, measured in screen pixels through a Renderer (or,
// with none, the approximate metrics headless runs use). Built by Text and cached there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/ui/RichText.hpp"

namespace engine {

// Text measurement: a renderer's fonts, or the approximate metrics when there is none.
struct TextMetrics {
    Renderer* renderer = nullptr;
    float Measure(std::string_view utf8, const FontStyle& style) const;
    float LineHeight(const FontStyle& style) const;
    float Ascent(const FontStyle& style) const;
};

struct TextSegment {
    std::string text;
    float x = 0;  // from the line's start
    float width = 0;
    FontStyle style;
    std::optional<Color> color;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
    float height = 0;  // line advance, line spacing included
    float ascent = 0;  // top of the line to its baseline
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;

    // Sizes are reference units times `scale`, rounded to whole pixels; maxWidth <= 0: no wrap.
    // Breaks at spaces and newlines, and beside Chinese and Japanese characters (not before closing
    // punctuation, nor after opening brackets); a word wider than a line is broken between characters.
    static TextLayout Build(const std::vector<TextRun>& runs, const FontStyle& base, float scale,
                            float maxWidth, float lineSpacing, const TextMetrics& metrics);
};

}  // namespace engine
