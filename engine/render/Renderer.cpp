#include "engine/render/Renderer.hpp"

namespace engine {

float ApproximateTextMetrics::Measure(std::string_view utf8, const FontStyle& style) {
    int glyphs = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++glyphs;  // count code points, not bytes
    return glyphs * style.pixelSize * (style.bold ? 0.6f : 0.55f);
}

}  // namespace engine
