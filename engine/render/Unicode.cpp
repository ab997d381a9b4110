/*
 * Decodes UTF-8 one code point at a time and sorts code points into classes by fixed ranges and
 * tables. Next drives a loop over a text by moving the caller's position forward on each call,
 * even on malformed input. The other functions are plain lookups on a decoded code point and keep
 * no state.
 */
#include "engine/render/Unicode.hpp"

#include <algorithm>

namespace engine::unicode {

// `at` must lie inside the text, since the lead byte is read without a check.
char32_t Next(std::string_view s, size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + extra >= s.size()) {
        at = s.size();
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            // Stops at the byte that broke the sequence without consuming it, so the next call
            // reads it as a new start.
            at += i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    at += extra + 1;
    return c;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool BreaksWithoutSpace(char32_t c) {
    const bool hangul = (c >= 0x1100 && c <= 0x11FF) || (c >= 0xA960 && c <= 0xA97F) ||
                        (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0x3130 && c <= 0x318F);
    // IsWide covers Hangul syllables too, so they have to be taken out here.
    return IsWide(c) && !hangul;
}

bool NoBreakBefore(char32_t c) {
    // Must stay in ascending order, as must the table in NoBreakAfter: binary_search can miss an
    // entry that is out of place.
    static constexpr char32_t kClosing[] = {
        U'!',   U'%',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   0x00BB, 0x2019,
        0x201D, 0x2026, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017,
        0x3019, 0x301C, 0x301F, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
        0x308E, 0x3095, 0x3096, 0x309B, 0x309C, 0x309D, 0x309E, 0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7,
        0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE,
        0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D, 0xFF5E};
    return std::binary_search(std::begin(kClosing), std::end(kClosing), c);
}

bool NoBreakAfter(char32_t c) {
    static constexpr char32_t kOpening[] = {U'(',   U'[',   U'{',   0x00AB, 0x2018, 0x201C,
                                            0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0x3014,
                                            0x3016, 0x3018, 0x301D, 0xFF08, 0xFF3B, 0xFF5B};
    return std::binary_search(std::begin(kOpening), std::end(kOpening), c);
}

}  // namespace engine::unicode
