/*
 * Breaks styled runs into lines of positioned segments, measured with a renderer or, without one,
 * with approximate metrics. Builder collects a word as chunks in word_ and the spaces before it in
 * pending_, because whether those spaces are drawn depends on where the word lands. PlaceWord
 * makes that choice, Append adds chunks to the current line, and EndLine moves the line to the
 * result. Positions and widths are in scaled pixels, and a maximum width of 0 turns wrapping off.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Unicode.hpp"

namespace engine {

float TextMetrics::Measure(std::string_view utf8, const FontStyle& style) const {
    return renderer ? renderer->MeasureText(utf8, style) : ApproximateTextMetrics::Measure(utf8, style);
}
float TextMetrics::LineHeight(const FontStyle& style) const {
    return renderer ? renderer->LineHeight(style) : ApproximateTextMetrics::LineHeight(style);
}
float TextMetrics::Ascent(const FontStyle& style) const {
    return renderer ? renderer->Ascent(style) : ApproximateTextMetrics::Ascent(style);
}

namespace {
// Slack for widths that should fit exactly but were summed a bit at a time.
constexpr float kFitSlack = 0.01f;

// A measured piece of one run. The text is a view into that run's string, so the runs must stay
// alive and unchanged until the build ends.
struct Chunk {
    size_t run;
    std::string_view text;
    float width;
};

// Chinese and Japanese are written without spaces: a line may break beside any of their
// characters, except before closing punctuation and small kana or after an opening bracket.
bool BreakBetween(char32_t before, char32_t after) {
    using namespace unicode;
    // A zero means that no character comes before in this word, so there is nothing to break from.
    return before != 0 && (BreaksWithoutSpace(before) || BreaksWithoutSpace(after)) &&
           !NoBreakBefore(after) && !NoBreakAfter(before);
}

// Counts the lead byte and the continuation bytes after it, which have the form 10xxxxxx. The
// result is at least 1, so a caller's loop moves on even over malformed text.
size_t CodePointLength(std::string_view s, size_t at) {
    size_t n = 1;
    while (at + n < s.size() && (static_cast<unsigned char>(s[at + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

class Builder {
public:
    Builder(const std::vector<TextRun>& runs, const FontStyle& base, float scale, float maxWidth,
            float lineSpacing, const TextMetrics& metrics)
        : runs_(runs), maxWidth_(maxWidth), lineSpacing_(lineSpacing), metrics_(metrics) {
        baseStyle_ = Scaled(base.pixelSize, base.bold, scale);
        styles_.reserve(runs.size());
        // Index for index with runs_, so a chunk's run number also finds its style. Base bold
        // applies to every run, and a tag can only add to it.
        for (const TextRun& r : runs)
            styles_.push_back(Scaled(r.size > 0 ? r.size : base.pixelSize, base.bold || r.bold, scale));
    }

    TextLayout Build() {
        bool any = false;
        for (size_t r = 0; r < runs_.size(); ++r) {
            const std::string_view s = runs_[r].text;
            for (size_t i = 0; i < s.size();) {
                any = true;
                if (s[i] == '\n') {
                    // The word must be placed before the line ends. Spaces still pending after
                    // that trail the line and are dropped, so they do not count towards its width.
                    PlaceWord();
                    pending_.clear();
                    EndLine();
                    previous_ = 0;
                    ++i;
                } else if (s[i] == '\r') {
                    ++i;
                } else if (s[i] == ' ') {
                    PlaceWord();
                    size_t j = i;
                    while (j < s.size() && s[j] == ' ')
                        ++j;
                    // Spaces can pile up from several runs, each measured in its own style.
                    pending_.push_back(Measured(r, s.substr(i, j - i)));
                    previous_ = 0;
                    i = j;
                } else {
                    i = TakeWord(r, i);
                }
            }
        }
        // Ends the last line, which has no newline of its own. Text that ends in a newline
        // therefore gets an empty line after it, while empty text gets no lines at all.
        if (any) {
            PlaceWord();
            EndLine();
        }
        return std::move(out_);
    }

private:
    static FontStyle Scaled(float size, bool bold, float scale) {
        // Rounds to whole pixels and keeps at least one, so a size of 28 at scale 0.5 is measured
        // and drawn at 14.
        return {std::max(1.0f, std::round(size * scale)), bold};
    }
    Chunk Measured(size_t run, std::string_view text) const {
        return {run, text, metrics_.Measure(text, styles_[run])};
    }
    bool Wraps() const { return maxWidth_ > 0; }

    // Reads the word of run `r` that starts at `i`, placing each piece between two break
    // opportunities; a word may go on in the next run. Returns where the word ends.
    size_t TakeWord(size_t r, size_t i) {
        const std::string_view s = runs_[r].text;
        size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\n' && s[i] != '\r') {
            size_t next = i;
            const char32_t c = unicode::Next(s, next);
            // A break needs something to place, either from this run or left in word_ by the one
            // before. The character before may belong to an earlier run, so a style change does
            // not hide a break opportunity.
            if (BreakBetween(previous_, c) && (i > start || !word_.empty())) {
                if (i > start) word_.push_back(Measured(r, s.substr(start, i - start)));
                PlaceWord();
                start = i;
            }
            previous_ = c;
            i = next;
        }
        // The rest stays in word_ without being placed, because the next run may continue it:
        // "ab<b>cd</b>" wraps as one word.
        if (i > start) word_.push_back(Measured(r, s.substr(start, i - start)));
        return i;
    }

    void PlaceWord() {
        if (word_.empty()) return;
        float wordWidth = 0, spaceWidth = 0;
        for (const Chunk& p : word_)
            wordWidth += p.width;
        for (const Chunk& p : pending_)
            spaceWidth += p.width;
        // With a limit of 100, a line at 60, a space of 5 and a word of 40 come to 105, so the
        // word moves to a new line and the space is dropped. The test on x_ keeps a word that is
        // too long from leaving an empty line above it.
        if (Wraps() && x_ > 0 && x_ + spaceWidth + wordWidth > maxWidth_ + kFitSlack) {
            EndLine();
            pending_.clear();
        }
        for (const Chunk& p : pending_)
            Append(p);
        pending_.clear();
        // Compared with the room left after the spaces, so this is reached by words wider than a
        // whole line and by words that follow leading spaces.
        if (Wraps() && wordWidth > maxWidth_ - x_ + kFitSlack) {
            BreakWord();
        } else {
            for (const Chunk& p : word_)
                Append(p);
        }
        word_.clear();
    }

    void BreakWord() {
        for (const Chunk& p : word_) {
            for (size_t i = 0; i < p.text.size();) {
                const size_t n = CodePointLength(p.text, i);
                const Chunk glyph = Measured(p.run, p.text.substr(i, n));
                // A line takes at least one character even when the box is narrower than that
                // character; without the test on x_, empty lines would be added.
                if (x_ > 0 && x_ + glyph.width > maxWidth_ + kFitSlack) EndLine();
                Append(glyph);
                i += n;
            }
        }
    }

    void Append(const Chunk& p) {
        const FontStyle& style = styles_[p.run];
        const std::optional<Color>& color = runs_[p.run].color;
        if (!line_.segments.empty()) {
            TextSegment& last = line_.segments.back();
            // Pieces of equal style and colour join into one segment, so they are drawn with one
            // call. The line's height and ascent already include that style, which is why this
            // path can return early.
            if (last.style.pixelSize == style.pixelSize && last.style.bold == style.bold &&
                last.color == color) {
                last.text += p.text;
                last.width += p.width;
                x_ += p.width;
                return;
            }
        }
        line_.segments.push_back({std::string(p.text), x_, p.width, style, color});
        x_ += p.width;
        line_.height = std::max(line_.height, metrics_.LineHeight(style));
        line_.ascent = std::max(line_.ascent, metrics_.Ascent(style));
    }

    void EndLine() {
        // A line without segments still needs a height, so a blank line takes that of the base
        // style.
        if (line_.segments.empty()) {
            line_.height = metrics_.LineHeight(baseStyle_);
            line_.ascent = metrics_.Ascent(baseStyle_);
        }
        line_.width = x_;
        // Spacing stretches the distance to the next line but not the ascent, so the first
        // baseline stays where it was.
        line_.height *= lineSpacing_;
        out_.width = std::max(out_.width, line_.width);
        out_.height += line_.height;
        out_.lines.push_back(std::move(line_));
        // The moved line has no dependable content, so a fresh one starts with zero height and
        // ascent for the maximums in Append.
        line_ = TextLine{};
        x_ = 0;
    }

    const std::vector<TextRun>& runs_;
    const float maxWidth_;
    const float lineSpacing_;
    const TextMetrics& metrics_;
    FontStyle baseStyle_;
    std::vector<FontStyle> styles_;
    std::vector<Chunk> word_, pending_;
    TextLine line_;
    float x_ = 0;
    char32_t previous_ = 0;  // the last character of the word being read; 0 after a space
    TextLayout out_;
};
}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const FontStyle& base, float scale,
                             float maxWidth, float lineSpacing, const TextMetrics& metrics) {
    // The builder keeps references to the runs and metrics but lives only for this call; the
    // segments it returns own their text.
    return Builder(runs, base, scale, maxWidth, lineSpacing, metrics).Build();
}

}  // namespace engine
