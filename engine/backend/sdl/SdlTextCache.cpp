/*
 * Measures text and turns it into textures, keeping finished lines in a list ordered by use, with
 * a hash index pointing into it. Get looks a line up; on a miss it has Render build a surface,
 * uploads that, records the entry and trims. Measure reads widths from the same index but adds
 * nothing to it. Render and Measure share the runs and scratch buffers, so each call overwrites
 * what the previous one split.
 */
#include "engine/backend/sdl/SdlTextCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer_, std::string regularPath, std::string boldPath,
                           const std::vector<FallbackFont>& fallbacks)
    : renderer(renderer_), chain(std::move(regularPath), std::move(boldPath), fallbacks) {}

// Rounds to whole pixels with a floor of 1: 15.5 becomes 16 and 0.3 becomes 1. Styles that round
// alike share a cache entry.
int SdlTextCache::PixelSize(const FontStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.pixelSize)));
}

float SdlTextCache::Measure(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return 0;
    // A hit here leaves the order of use alone, so measuring a line does not keep it from being
    // dropped.
    if (const auto it = index.find({utf8, PixelSize(style), style.bold}); it != index.end())
        return static_cast<float>(it->second->line.width);
    chain.Split(utf8, style.bold, runs);
    int total = 0;
    for (const SdlFontChain::Run& run : runs) {
        TTF_Font* font = chain.Font(run.face, PixelSize(style), style.bold);
        scratch.assign(run.text);
        int w = 0, h = 0;
        // One run that cannot be sized discards the sum so far, and the whole text is estimated
        // instead.
        if (!font || TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0)
            return ApproximateTextMetrics::Measure(utf8, style);
        total += w;
    }
    return static_cast<float>(total);
}

SdlPtr<SDL_Surface> SdlTextCache::Render(std::string_view utf8, const FontStyle& style, int& ascent) {
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    chain.Split(utf8, style.bold, runs);
    std::vector<std::pair<SdlPtr<SDL_Surface>, int>> parts;  // each run's surface and its face's ascent
    int width = 0, descent = 0;
    ascent = 0;
    for (const SdlFontChain::Run& run : runs) {
        TTF_Font* font = chain.Font(run.face, PixelSize(style), style.bold);
        if (!font) return nullptr;
        scratch.assign(run.text);
        SdlPtr<SDL_Surface> part(TTF_RenderUTF8_Blended(font, scratch.c_str(), kWhite));
        if (!part) return nullptr;
        width += part->w;
        ascent = std::max(ascent, TTF_FontAscent(font));
        // Ascent and descent are maximised separately. With one face of ascent 20 and height 26
        // and another of ascent 24 and height 28, the line is 24 + 6 = 30 high and the first run
        // lands at y = 4.
        descent = std::max(descent, part->h - TTF_FontAscent(font));
        parts.emplace_back(std::move(part), TTF_FontAscent(font));
    }
    if (parts.size() == 1) return std::move(parts.front().first);
    SdlPtr<SDL_Surface> line(
        SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) return nullptr;
    int x = 0;
    for (auto& [part, partAscent] : parts) {
        // Runs sit side by side without overlapping, so their pixels are copied, not blended.
        SDL_SetSurfaceBlendMode(part.get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{x, ascent - partAscent, part->w, part->h};
        SDL_BlitSurface(part.get(), nullptr, line.get(), &at);
        x += part->w;
    }
    return line;
}

const SdlTextCache::Line* SdlTextCache::Get(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return nullptr;
    const KeyView key{utf8, PixelSize(style), style.bold};
    if (const auto it = index.find(key); it != index.end()) {
        // Relinks the node without moving the entry, so iterators in the index and Line pointers
        // stay valid.
        lines.splice(lines.begin(), lines, it->second);
        return &it->second->line;
    }
    int ascent = 0;
    const SdlPtr<SDL_Surface> surface = Render(utf8, style, ascent);
    if (!surface) return nullptr;
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        Log::Error(std::string("cannot make a texture for text: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

    Entry& e = lines.emplace_front(Entry{std::string(utf8), key.size, key.bold, std::move(texture), {}});
    e.line = {e.texture.get(), surface->w, surface->h, ascent};
    // The key must view the entry's own copy of the text, since the caller's utf8 may not outlive
    // this call.
    index.emplace(KeyView{e.text, e.size, e.bold}, lines.begin());
    bytes += static_cast<size_t>(surface->w) * surface->h * 4;
    Trim();
    return &e.line;
}

void SdlTextCache::Trim() {
    // The newest line always stays, however large.
    while (lines.size() > 1 && (lines.size() > kMaxLines || bytes > kMaxBytes)) {
        const Entry& old = lines.back();
        bytes -= static_cast<size_t>(old.line.width) * old.line.height * 4;
        // Erased before the node goes, because the key views text that pop_back frees.
        index.erase(KeyView{old.text, old.size, old.bold});
        lines.pop_back();
    }
}

void SdlTextCache::DropLines() {
    index.clear();
    lines.clear();
    bytes = 0;
}

}  // namespace engine
