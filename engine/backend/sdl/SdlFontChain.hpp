#pragma once
// The faces the SDL renderer draws text with, owned by its text cache: the regular and bold faces
// first, then the fallbacks, each asked in turn for a character the earlier ones lack. A line is
// split into runs of one face each, so a text that mixes scripts draws every glyph. Faces are
// opened once per pixel size; a collection's face is found by its family name, since the order of
// faces inside a collection file is the packager's choice.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/backend/sdl/SdlHandles.hpp"

namespace engine {

class SdlFontChain {
public:
    struct Run {
        size_t face;
        std::string_view text;
    };

    SdlFontChain(std::string regularPath, std::string boldPath, const std::vector<FallbackFont>& fallbacks);
    SdlFontChain(const SdlFontChain&) = delete;
    SdlFontChain& operator=(const SdlFontChain&) = delete;

    // Opens the regular and bold faces (false with a message naming the one that failed) and
    // finds every fallback's face, leaving out with a warning those that cannot be found.
    bool Open(std::string& error);

    // Null when the face cannot be opened at that size (logged once per face and size).
    TTF_Font* Font(size_t face, int pixelSize, bool bold);
    // `utf8` cut into runs that one face each draws; a character no face has stays with the run
    // it falls in (or the first face), where it shows as that face's missing-glyph box.
    void Split(std::string_view utf8, bool bold, std::vector<Run>& runs);
    // The drawable characters that no face provides, in order of first appearance.
    std::u32string Missing(std::string_view utf8, bool bold);

private:
    struct FaceFile {
        std::string path;
        std::string family;
        long index = 0;
        bool usable = true;
    };
    struct Face {
        FaceFile regular, bold;
        std::string script;
    };

    static constexpr int kProbeSize = 16;

    FaceFile& File(size_t face, bool bold) { return bold ? faces[face].bold : faces[face].regular; }
    void Find(FaceFile& file);
    bool Provides(size_t face, bool bold, char32_t c);
    // The first face that has `c`, or -1.
    int FaceFor(char32_t c, bool bold);

    std::vector<Face> faces;
    std::map<std::tuple<size_t, int, bool>, SdlPtr<TTF_Font>> fonts;  // null entries: failed to open
};

}  // namespace engine
