#pragma once
// Fonts and rendered lines of text for the SDL renderer, which owns one. A line is drawn from the
// runs its font chain splits it into, rendered once as white glyphs and tinted at draw time; the
// least recently drawn lines are dropped when the cache grows past its bounds, so text that is
// redrawn every frame costs one lookup.
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include <vector>

#include "engine/backend/sdl/SdlFontChain.hpp"
#include "engine/backend/sdl/SdlHandles.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;  // top of the texture to the baseline: the tallest face's
    };

    SdlTextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath,
                 const std::vector<FallbackFont>& fallbacks);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Opens the faces once; false with a message naming the font that failed.
    bool CheckFonts(std::string& error) { return chain.Open(error); }

    // The regular or bold face; null when it cannot be opened (logged once per face and size).
    TTF_Font* Font(const FontStyle& style) { return chain.Font(0, PixelSize(style), style.bold); }
    // The rendered line, or null for empty text or a failed render.
    const Line* Get(std::string_view utf8, const FontStyle& style);
    float Measure(std::string_view utf8, const FontStyle& style);
    std::u32string Missing(std::string_view utf8, const FontStyle& style) {
        return chain.Missing(utf8, style.bold);
    }

    // Forgets every rendered line (the textures die with a lost render device).
    void DropLines();

    bool Has(std::string_view utf8, const FontStyle& style) const {
        return index.contains({utf8, PixelSize(style), style.bold});
    }
    size_t lineCount() const { return lines.size(); }
    size_t lineBytes() const { return bytes; }

    static constexpr size_t kMaxLines = 512;
    static constexpr size_t kMaxBytes = 64u << 20;

private:
    struct Entry {
        std::string text;
        int size;
        bool bold;
        SdlPtr<SDL_Texture> texture;
        Line line;
    };
    // Views into the text each entry owns; list nodes never move.
    struct KeyView {
        std::string_view text;
        int size;
        bool bold;
        bool operator==(const KeyView&) const = default;
    };
    struct KeyHash {
        size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.text) ^ ((static_cast<size_t>(k.size) << 1) | k.bold);
        }
    };

    static int PixelSize(const FontStyle& style);
    // One surface for the whole line: each run rendered by its face, on a shared baseline.
    SdlPtr<SDL_Surface> Render(std::string_view utf8, const FontStyle& style, int& ascent);
    void Trim();

    SDL_Renderer* renderer;
    SdlFontChain chain;
    std::vector<SdlFontChain::Run> runs;  // reused
    std::list<Entry> lines;               // most recently drawn first
    std::unordered_map<KeyView, std::list<Entry>::iterator, KeyHash> index;
    size_t bytes = 0;
    std::string scratch;  // null-terminated copy for the C interface, reused
};

}  // namespace engine
