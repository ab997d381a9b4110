/*
 * Expands format items and doubled braces in a single pass from left to right, and turns numbers
 * into the text such items take. Malformed input throws through Fail, so a caller never receives a
 * partly expanded string.
 */
#include "engine/ui/Format.hpp"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
[[noreturn]] void Fail(std::string_view why, std::string_view format) {
    throw FormatError(std::string(why) + " in \"" + std::string(format) + "\"");
}
}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Fail("a stray '}' at " + std::to_string(i), format);
        }
        if (c != '{') {
            out += c;
            continue;
        }
        // Doubled braces are tested before an item is looked for, so "{{0}}" comes out as "{0}"
        // and uses no argument.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        const size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) Fail("an unclosed '{' at " + std::to_string(i), format);
        const std::string_view item = format.substr(i + 1, close - i - 1);
        size_t index = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
        // The digits must fill the whole item: "{}", "{ 0}", "{-1}" and "{0:N}" all fail, as does
        // an index too large for size_t.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size())
            Fail("a bad format item {" + std::string(item) + "}", format);
        if (index >= args.size())
            Fail("format item {" + std::string(item) + "} with " + std::to_string(args.size()) +
                     " argument(s)",
                 format);
        // The argument is appended without being scanned, so braces inside it stay as they are.
        out += args[index];
        i = close;
    }
    return out;
}

std::string FormatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // to_chars would keep the sign and write "-0".
    if (value == 0) return "0";  // also -0
    // Large enough for finite floats in fixed notation; the largest has 39 digits before the
    // point.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) return std::to_string(value);
    return std::string(buffer, end);
}

std::string FormatNumber(int value) {
    return std::to_string(value);
}

}  // namespace engine
