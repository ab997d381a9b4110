/*
 * Estimates the width of a text by adding up a fixed share of the pixel size for each code point.
 */
#include "engine/render/Renderer.hpp"

#include "engine/render/Unicode.hpp"

namespace engine {

float ApproximateTextMetrics::Measure(std::string_view utf8, const FontStyle& style) {
    float ems = 0;
    const float narrow = style.bold ? 0.6f : 0.55f;
    for (size_t at = 0; at < utf8.size();)
        ems += unicode::IsWide(unicode::Next(utf8, at)) ? 1.0f : narrow;
    return ems * style.pixelSize;
}

}  // namespace engine
