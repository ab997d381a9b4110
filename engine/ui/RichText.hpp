#pragma once
// Rich text: <color=#RRGGBB> or #RRGGBBAA (or a common colour name), <b>, <i> (accepted, drawn
// upright), <size=N> in reference units, each closed by its </tag>, nested freely. A tag that is
// not one of these, is malformed or closes nothing shows as text; a tag left open runs to the end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

// A stretch of text in one style, as the tags leave it.
struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the Text's own colour
    bool bold = false;           // on top of the Text's own bold
    float size = 0;              // reference units; 0: the Text's own size
    bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> ParseRichText(std::string_view text);
// "#RRGGBB", "#RRGGBBAA" (either case) or a colour name; none when it is neither.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
