/*
 * Writes JSON text in a fixed format and reads typed members back tolerantly. Writing recurses
 * through AppendValue, which appends to one shared string and sends text and floats to their own
 * formatters. Reading goes through FindMember, which falls back to a case-insensitive name match,
 * and then checks type and range. The ReadMember overloads return false and leave the output
 * untouched when a member is absent or unsuitable, so callers can preset defaults.
 */
#include "engine/Json.hpp"

#include <charconv>
#include <cmath>
#include <exception>

namespace engine {

namespace {

// Any other indent, 0 included, puts each member on its own line.
constexpr int COMPACT = -1;

void AppendHex4(std::string& out, unsigned value) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += DIGITS[(value >> shift) & 0xF];
}

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 if it is not one.
// Overlong forms, surrogates and code points past U+10FFFF count as malformed.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    // Going through unsigned char matters: where char is signed, bytes from 0x80 up would turn
    // negative and fail the range tests.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    size_t length = 0;
    unsigned codePoint = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, which is why the
    // overlong test below needs no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; this also keeps the loop inside the
    // text.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. E2 82 AC starts as 2, becomes 0x82, then 0x20AC,
        // the euro sign.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // A save must always read back, so a malformed byte becomes U+FFFD rather than
            // producing text the reader rejects.
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\xEF\xBF\xBD";
                // Advances a single byte, so reading resumes at the next possible lead. E2 82
                // followed by 'A' gives two replacement characters and keeps the 'A'.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    AppendHex4(out, c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// JSON has no notation for infinity or NaN, so such values are written as null, which the float
// ReadMember then refuses. Values are rounded to float precision on the way out.
void AppendFloat(std::string& out, double value) {
    // Guard the narrowing: a double outside the float range has no float to print.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        out += "null";
        return;
    }
    out += FormatFloat(static_cast<float>(value));
}

void AppendNewline(std::string& out, int indent, int depth) {
    out += '\n';
    out.append(static_cast<size_t>(indent) * static_cast<size_t>(depth), ' ');
}

// Depth is the nesting level of the value itself; its members sit one level deeper and the closing
// bracket returns to its own. With indent 4, a member of the outermost object gets 4 spaces and
// one nested inside it 8.
void AppendValue(std::string& out, const Json& value, int indent, int depth) {
    switch (value.type()) {
        case Json::value_t::object: {
            // Empty containers stay on one line even in indented output.
            if (value.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                if (indent != COMPACT) AppendNewline(out, indent, depth + 1);
                AppendString(out, it.key());
                out += indent != COMPACT ? ": " : ":";
                AppendValue(out, it.value(), indent, depth + 1);
            }
            if (indent != COMPACT) AppendNewline(out, indent, depth);
            out += '}';
            return;
        }
        case Json::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                if (indent != COMPACT) AppendNewline(out, indent, depth + 1);
                AppendValue(out, element, indent, depth + 1);
            }
            if (indent != COMPACT) AppendNewline(out, indent, depth);
            out += ']';
            return;
        }
        case Json::value_t::string:
            AppendString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return;
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float:
            AppendFloat(out, value.get<double>());
            return;
        // Records never hold binary data; null keeps the output valid JSON.
        case Json::value_t::binary:
        case Json::value_t::discarded:
        case Json::value_t::null:
            out += "null";
            return;
    }
}

// Folds only A to Z, independent of locale; bytes of non-ASCII characters must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// A float member read as an integer must be whole and inside the target's range.
template <class I>
requires std::is_signed_v<I>
bool WholeFloatTo(double value, I& out) {
    if (!std::isfinite(value) || value != std::trunc(value)) return false;
    // The range is [-2^digits, 2^digits); both bounds are exact in a double.
    const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);
    // The upper bound is exclusive. For a 32-bit int the limit is 2147483648: that value is
    // refused, while -2147483648 is accepted. Checking first matters because an out-of-range cast
    // from double is undefined behaviour.
    if (value < -limit || value >= limit) return false;
    out = static_cast<I>(value);
    return true;
}

template <class I>
bool ReadInteger(const Json& obj, std::string_view key, I& out) {
    const Json* member = FindMember(obj, key);
    if (member == nullptr) return false;
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values,
    // and one above the int64 maximum would be misread as signed.
    if (member->is_number_unsigned()) {
        const auto raw = member->get<std::uint64_t>();
        if (!std::in_range<I>(raw)) return false;
        out = static_cast<I>(raw);
        return true;
    }
    if (member->is_number_integer()) {
        const auto raw = member->get<std::int64_t>();
        if (!std::in_range<I>(raw)) return false;
        out = static_cast<I>(raw);
        return true;
    }
    // Accepts numbers written with a fraction, so 3.0 reads as 3 while 3.5 is refused.
    if (member->is_number_float()) return WholeFloatTo(member->get<double>(), out);
    return false;
}

}  // namespace

// Prints the shortest digits that read back as the same float, without an exponent and with a
// decimal point, so the text is parsed again as a float rather than an integer.
std::string FormatFloat(float value) {
    if (!std::isfinite(value)) return "null";
    // Scientific form gives the shortest round-tripping digits with an explicit exponent, which
    // is then spelled out in fixed notation.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));

    const size_t ePos = text.find('e');
    std::string_view mantissa = text.substr(0, ePos);
    int exponent = 0;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    exponent);

    std::string out;
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits += c;

    // Digits before the decimal point once the exponent is applied.
    const int point = exponent + 1;
    const int count = static_cast<int>(digits.size());
    // Values below 1 need zeros after the point: 0.0015 has digits 15 and point -2, giving "0."
    // then "00" then "15".
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-point), '0');
        out += digits;
    } else if (point >= count) {
        out += digits;
        out.append(static_cast<size_t>(point - count), '0');
        out += ".0";
    } else {
        out.append(digits, 0, static_cast<size_t>(point));
        out += '.';
        out.append(digits, static_cast<size_t>(point));
    }
    return out;
}

std::string WriteJson(const Json& value) {
    std::string out;
    AppendValue(out, value, COMPACT, 0);
    return out;
}

std::string WriteJsonIndented(const Json& value) {
    std::string out;
    AppendValue(out, value, 4, 0);
    return out;
}

// Turns the parser's exceptions into an empty result, so empty or broken text does not throw a
// parse error at the caller. The error text is written only on failure and only if a target was
// given.
std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    } catch (...) {
        if (error != nullptr) *error = "unknown error while reading JSON";
    }
    return std::nullopt;
}

const Json* FindMember(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    const Json* looseMatch = nullptr;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& name = it.key();
        if (name == key) return &it.value();
        // Remembers the first loose match but keeps looking, since an exact name later on must
        // win. For key "level", a "Level" met first gives way to "level".
        if (looseMatch == nullptr && EqualsIgnoringAsciiCase(name, key)) looseMatch = &it.value();
    }
    return looseMatch;
}

// Separates a member that is present and null from one that is absent; both make the ReadMember
// overloads return false.
bool IsNullMember(const Json& obj, std::string_view key) {
    const Json* member = FindMember(obj, key);
    return member != nullptr && member->is_null();
}

bool ReadMember(const Json& obj, std::string_view key, int& out) {
    return ReadInteger(obj, key, out);
}

bool ReadMember(const Json& obj, std::string_view key, std::int64_t& out) {
    return ReadInteger(obj, key, out);
}

// Takes integers as well as floats, but rejects magnitudes a float cannot hold; large integers may
// lose precision.
bool ReadMember(const Json& obj, std::string_view key, float& out) {
    const Json* member = FindMember(obj, key);
    if (member == nullptr || !member->is_number()) return false;
    const double value = member->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool ReadMember(const Json& obj, std::string_view key, bool& out) {
    const Json* member = FindMember(obj, key);
    if (member == nullptr || !member->is_boolean()) return false;
    out = member->get<bool>();
    return true;
}

bool ReadMember(const Json& obj, std::string_view key, std::string& out) {
    const Json* member = FindMember(obj, key);
    if (member == nullptr || !member->is_string()) return false;
    out = member->get_ref<const std::string&>();
    return true;
}

}  // namespace engine
