/*
 * Splits tagged text into runs of one style each. Parser reads from left to right, collecting
 * characters until a valid tag changes the style; the collected text then becomes a run in the old
 * style. Nesting is kept as a counter or a stack for each kind of tag, so closing one kind does
 * not disturb the others. Text that fails as a tag is kept as it was written.
 */
#include "engine/ui/RichText.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first character must be a digit, which rejects signs, words such as inf and a leading point.
// The number must also use up the whole value, so 12px is refused and the tag shows as text.
std::optional<float> ParseSize(std::string_view v) {
    if (v.empty() || !(v[0] >= '0' && v[0] <= '9')) return std::nullopt;
    float size = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    if (ec != std::errc() || end != v.data() + v.size() || size <= 0) return std::nullopt;
    return size;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays and makes the value fail
// to parse.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

class Parser {
public:
    std::vector<TextRun> Run(std::string_view s) {
        for (size_t i = 0; i < s.size();) {
            if (s[i] == '<') {
                const size_t close = s.find('>', i + 1);
                if (close != std::string_view::npos && Apply(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Only the bracket itself is kept when a tag fails, and reading goes on right after
            // it. In "a < b <b>c" the first bracket pairs with the only closing one and fails, yet
            // the real tag is still found.
            current_ += s[i++];
        }
        Flush();
        return std::move(runs_);
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open([&] { ++bold_; });
        // The count is tested first, so a closing tag with nothing open returns false and shows as
        // text.
        if (tag == "/b") return bold_ > 0 && Open([&] { --bold_; });
        if (tag == "i") return Open([&] { ++italic_; });
        if (tag == "/i") return italic_ > 0 && Open([&] { --italic_; });
        if (tag == "/color") return !colors_.empty() && Open([&] { colors_.pop_back(); });
        if (tag == "/size") return !sizes_.empty() && Open([&] { sizes_.pop_back(); });
        if (tag.starts_with("color=")) {
            const auto c = ParseTagColor(Unquote(tag.substr(6)));
            return c && Open([&] { colors_.push_back(*c); });
        }
        if (tag.starts_with("size=")) {
            const auto size = ParseSize(Unquote(tag.substr(5)));
            return size && Open([&] { sizes_.push_back(*size); });
        }
        return false;
    }
    // A style change: what came before becomes a run of its own.
    template <class F>
    bool Open(F change) {
        // The flush must come before the change, or the text already collected would take on the
        // new style.
        Flush();
        change();
        return true;
    }
    void Flush() {
        if (current_.empty()) return;
        TextRun run{std::move(current_),
                    colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back()), bold_ > 0,
                    sizes_.empty() ? 0 : sizes_.back()};
        current_.clear();
        // Joins neighbours of equal style, since a tag may change nothing that a run stores:
        // "a<i>b</i>" gives the single run "ab".
        if (!runs_.empty() && runs_.back().color == run.color && runs_.back().bold == run.bold &&
            runs_.back().size == run.size) {
            runs_.back().text += run.text;
        } else {
            runs_.push_back(std::move(run));
        }
    }

    std::vector<TextRun> runs_;
    std::string current_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int bold_ = 0;
    // Counted only to match closing tags; it does not reach the runs.
    int italic_ = 0;
};
}  // namespace

std::optional<Color> ParseTagColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        uint32_t value = 0;
        for (char c : v.substr(1)) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            // Each digit shifts the value by four bits, so eight digits exactly fill the 32 bits,
            // and the length check above rules out more.
            value = value << 4 | static_cast<uint32_t>(d);
        }
        return v.size() == 7 ? Color::Hex(value) : Color::HexA(value);
    }
    // The match is exact, so names must be in lower case.
    for (const auto& [name, rgb] : kNamedColors)
        if (name == v) return Color::Hex(rgb);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    return Parser().Run(text);
}

}  // namespace engine
