#pragma once
// The few Unicode facts text drawing and layout need: stepping through UTF-8 and telling the
// characters of scripts written without spaces (Chinese, Japanese) from the rest.
#include <cstddef>
#include <string_view>

namespace engine::unicode {

// The code point starting at `at`, moving `at` past it; a malformed byte reads as U+FFFD.
char32_t Next(std::string_view utf8, size_t& at);

// Han, kana and the other East Asian wide characters (Hangul included): about one em wide.
bool IsWide(char32_t c);
// A character after which, or before which, a line may break without a space: ideographs and
// kana (Korean is written with spaces and breaks at them).
bool BreaksWithoutSpace(char32_t c);
// Closing punctuation, small kana and marks that must not start a line.
bool NoBreakBefore(char32_t c);
// Opening brackets and quotes that must not end a line.
bool NoBreakAfter(char32_t c);

}  // namespace engine::unicode
