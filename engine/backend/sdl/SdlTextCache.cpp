#include "engine/backend/sdl/SdlTextCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer_, std::string regularPath_, std::string boldPath_)
    : renderer(renderer_), regularPath(std::move(regularPath_)), boldPath(std::move(boldPath_)) {}

int SdlTextCache::PixelSize(const FontStyle& style) {
    return std::max(1, static_cast<int>(std::lround(style.pixelSize)));
}

bool SdlTextCache::CheckFonts(std::string& error) {
    for (const bool bold : {false, true}) {
        const std::string& path = bold ? boldPath : regularPath;
        const SdlPtr<TTF_Font> font(TTF_OpenFont(path.c_str(), 28));
        if (!font) {
            error = "cannot open the font " + path + ": " + TTF_GetError();
            return false;
        }
    }
    return true;
}

TTF_Font* SdlTextCache::Font(const FontStyle& style) {
    const std::pair<int, bool> key{PixelSize(style), style.bold};
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        const std::string& path = style.bold ? boldPath : regularPath;
        SdlPtr<TTF_Font> font(TTF_OpenFont(path.c_str(), key.first));
        if (!font)
            Log::Error("cannot open the font " + path + " at " + std::to_string(key.first) +
                       " px: " + TTF_GetError());
        it = fonts.emplace(key, std::move(font)).first;
    }
    return it->second.get();
}

float SdlTextCache::Measure(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return 0;
    if (const auto it = index.find({utf8, PixelSize(style), style.bold}); it != index.end())
        return static_cast<float>(it->second->line.width);
    TTF_Font* font = Font(style);
    if (!font) return ApproximateTextMetrics::Measure(utf8, style);
    scratch.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, scratch.c_str(), &w, &h) != 0) return ApproximateTextMetrics::Measure(utf8, style);
    return static_cast<float>(w);
}

const SdlTextCache::Line* SdlTextCache::Get(std::string_view utf8, const FontStyle& style) {
    if (utf8.empty()) return nullptr;
    const KeyView key{utf8, PixelSize(style), style.bold};
    if (const auto it = index.find(key); it != index.end()) {
        lines.splice(lines.begin(), lines, it->second);
        return &it->second->line;
    }
    TTF_Font* font = Font(style);
    if (!font) return nullptr;
    scratch.assign(utf8);
    const SdlPtr<SDL_Surface> surface(
        TTF_RenderUTF8_Blended(font, scratch.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) {
        Log::Error(std::string("cannot make a texture for text: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

    Entry& e = lines.emplace_front(Entry{std::string(utf8), key.size, key.bold, std::move(texture), {}});
    e.line = {e.texture.get(), surface->w, surface->h};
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
