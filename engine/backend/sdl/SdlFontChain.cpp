/*
 * Cuts text into runs by the face that can draw each character, and hands out the opened fonts.
 * Open settles which face inside each fallback file is used and marks the unusable ones, so it has
 * to run before text is split or drawn. After that Split and Missing look characters up through
 * FaceFor, whose probes go through Font and so share one cache with the drawing sizes.
 */
#include "engine/backend/sdl/SdlFontChain.hpp"

#include <algorithm>

#include "engine/Log.hpp"
#include "engine/render/Unicode.hpp"

namespace engine {
namespace {
// Spaces, digits, punctuation, combining marks and joiners: they stay with the face of the text
// around them when it has them, so that a word in one script is shaped as one run.
bool Neutral(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters, so one range test covers both: 'A'
    // (0x41) becomes 0x61, a letter, while '[' (0x5B) becomes 0x7B, past 'z'.
    const bool asciiNonLetter = c < 0x80 && !((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return asciiNonLetter || c == 0xA0 || (c >= 0x300 && c <= 0x36F) || (c >= 0x2000 && c <= 0x206F) ||
           (c >= 0xFE00 && c <= 0xFE0F);
}
bool Drawn(char32_t c) {
    return c >= 0x20 && c != 0x7F;
}
}  // namespace

SdlFontChain::SdlFontChain(std::string regularPath, std::string boldPath,
                           const std::vector<FallbackFont>& fallbacks) {
    faces.push_back({{std::move(regularPath), "", 0, true}, {std::move(boldPath), "", 0, true}, ""});
    // A fallback without a bold file uses its regular file for bold text too.
    for (const FallbackFont& f : fallbacks)
        faces.push_back({{f.path, f.family, 0, true},
                         {f.boldPath.empty() ? f.path : f.boldPath, f.family, 0, true},
                         f.script});
}

bool SdlFontChain::Open(std::string& error) {
    for (const bool bold : {false, true}) {
        const std::string& path = File(0, bold).path;
        const SdlPtr<TTF_Font> font(TTF_OpenFont(path.c_str(), 28));
        if (!font) {
            error = "cannot open the font " + path + ": " + TTF_GetError();
            return false;
        }
    }
    for (size_t face = 1; face < faces.size(); ++face)
        for (const bool bold : {false, true})
            Find(File(face, bold));
    return true;
}

// Without a family name index 0 stands; otherwise the first face whose family matches exactly
// gives the index. A failure only marks the entry unusable: Font then returns null for it and
// FaceFor moves on to the next face.
void SdlFontChain::Find(FaceFile& file) {
    const SdlPtr<TTF_Font> first(TTF_OpenFontIndex(file.path.c_str(), kProbeSize, 0));
    if (!first) {
        Log::Warning("text in some scripts will show boxes: cannot open the font " + file.path + ": " +
                     TTF_GetError());
        file.usable = false;
        return;
    }
    if (file.family.empty()) return;
    const long count = TTF_FontFaces(first.get());
    for (long i = 0; i < count; ++i) {
        const SdlPtr<TTF_Font> font(TTF_OpenFontIndex(file.path.c_str(), kProbeSize, i));
        const char* family = font ? TTF_FontFaceFamilyName(font.get()) : nullptr;
        if (family && file.family == family) {
            file.index = i;
            return;
        }
    }
    Log::Warning("text in some scripts will show boxes: the font " + file.path +
                 " has no face of the family " + file.family);
    file.usable = false;
}

TTF_Font* SdlFontChain::Font(size_t face, int pixelSize, bool bold) {
    const std::tuple<size_t, int, bool> key{face, pixelSize, bold};
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        const FaceFile& file = File(face, bold);
        SdlPtr<TTF_Font> font;
        if (file.usable) {
            font.reset(TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index));
            if (!font)
                Log::Error("cannot open the font " + file.path + " at " + std::to_string(pixelSize) +
                           " px: " + TTF_GetError());
            const std::string& script = faces[face].script;
            if (font && !script.empty() && TTF_SetFontScriptName(font.get(), script.c_str()) != 0)
                Log::Warning("text in the script " + script + " is drawn unshaped: " + TTF_GetError());
        }
        // A null font is stored as well, so a failed open is neither tried nor logged again for
        // this key.
        it = fonts.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

bool SdlFontChain::Provides(size_t face, bool bold, char32_t c) {
    TTF_Font* font = Font(face, kProbeSize, bold);
    return font && TTF_GlyphIsProvided32(font, c) != 0;
}

int SdlFontChain::FaceFor(char32_t c, bool bold) {
    for (size_t face = 0; face < faces.size(); ++face)
        if (Provides(face, bold, c)) return static_cast<int>(face);
    return -1;
}

// The runs are views into `utf8`, so they are valid only as long as the caller's text is.
void SdlFontChain::Split(std::string_view utf8, bool bold, std::vector<Run>& runs) {
    runs.clear();
    size_t start = 0, current = 0;
    for (size_t at = 0; at < utf8.size();) {
        const size_t begin = at;
        const char32_t c = unicode::Next(utf8, at);
        size_t face = current;
        // The first character has no run to stay with and always looks up its own face.
        const bool stays = begin == 0 ? false : !Drawn(c) || (Neutral(c) && Provides(current, bold, c));
        if (!stays) {
            const int found = Drawn(c) ? FaceFor(c, bold) : -1;
            face = found >= 0 ? static_cast<size_t>(found) : (begin == 0 ? 0 : current);
        }
        if (begin > 0 && face != current) {
            // If face 0 draws "ab" and only face 1 draws the next character, the loop reaches it
            // with begin 2, pushes {0, "ab"} and sets start to 2; the push after the loop adds the
            // rest as face 1.
            runs.push_back({current, utf8.substr(start, begin - start)});
            start = begin;
        }
        current = face;
    }
    if (!utf8.empty()) runs.push_back({current, utf8.substr(start)});
}

std::u32string SdlFontChain::Missing(std::string_view utf8, bool bold) {
    std::u32string missing;
    for (size_t at = 0; at < utf8.size();) {
        const char32_t c = unicode::Next(utf8, at);
        // Checking `missing` first spares repeated characters another search through the faces.
        if (Drawn(c) && missing.find(c) == std::u32string::npos && FaceFor(c, bold) < 0) missing += c;
    }
    return missing;
}

}  // namespace engine
