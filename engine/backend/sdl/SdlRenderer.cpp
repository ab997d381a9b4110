/*
 * Turns the engine's shapes, sprites and text into SDL draw calls and delivers the finished frame
 * to the window or to a PNG. A frame runs through BeginFrame, the draw calls, EndFrame and
 * Present, and it can be read back only once EndFrame has marked it finished. Most shapes are
 * built as points and indices in shared scratch vectors that DrawTriangles sends off, so each
 * shape must fill them anew before that call. Clips form a stack whose top limits the drawing, and
 * an empty top makes the draw calls return early.
 */
#include "engine/backend/sdl/SdlRenderer.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/backend/sdl/SdlDriverAllocations.hpp"

namespace engine {
namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128. Values outside 0
// to 1 are clamped first, so the cast cannot wrap.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255));
}
SDL_Color SdlColor(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Enough segments per rounded corner that the curve looks smooth at its size.
int CornerSegments(float radius) {
    // A radius of 10 gives 4 segments and one of 100 stops at 16; up to half a pixel the corner is
    // a single sharp point.
    return radius <= 0.5f ? 0 : std::clamp(static_cast<int>(std::ceil(radius / 3)), 2, 16);
}

// The outline of a rounded rectangle, counter-clockwise from the bottom-right corner.
void RoundedOutline(const Rect& r, float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    const Vec2 centres[4] = {{r.x + r.width - radius, r.y + radius},
                             {r.x + r.width - radius, r.y + r.height - radius},
                             {r.x + radius, r.y + r.height - radius},
                             {r.x + radius, r.y + radius}};
    // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on. Each adds segments
    // + 1 points, so 4 segments make 20 points and 0 segments make the 4 plain corners.
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (corner - 1) * kQuarterTurn;
        for (int i = 0; i <= segments; ++i) {
            // With no segments the division would be by zero, so the start angle is used alone.
            const float a = segments ? start + kQuarterTurn * i / segments : start;
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
}

// Positive degrees turn counter-clockwise, because the points are still y up here; the flip comes
// later in ToSdl.
void Rotate(std::vector<Vec2>& points, Vec2 centre, float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180;
    const float cs = std::cos(rad), sn = std::sin(rad);
    for (Vec2& p : points) {
        // The offset is copied before `p` is overwritten, since both new coordinates need both old
        // ones.
        const Vec2 d = p - centre;
        p = centre + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
}

// The pixel side an SVG is rasterised at for a drawn side: rounded up to a step of 8 (16 above
// 128), so a tweened size reuses a few textures; at most 2048.
int RasterSide(float drawn) {
    const int side = std::clamp(static_cast<int>(std::ceil(drawn)), 1, 2048);
    const int step = side > 128 ? 16 : 8;
    // A drawn side of 45.2 becomes 46 and then 48; one of 130 takes the step of 16 and becomes
    // 144.
    return std::min((side + step - 1) / step * step, 2048);
}

// Triangles fanned out from the first of `count` points of a convex outline. A fan from the
// centre would be simpler, but SDL's software renderer mistakes pairs of right triangles with
// axis-aligned legs (a square turned 45 degrees) for rectangles and fills the wrong area.
void FanIndices(int count, std::vector<int>& indices) {
    indices.clear();
    // Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three give no triangles.
    for (int i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {0, i, i + 1});
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(SDL_Window* window, const BackendConfig& config,
                                                 std::string& error) {
    // SDL applies this hint to textures as they are created, so it is set before any exist.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 vsync = SDL_RENDERER_PRESENTVSYNC;
    // The guard lives until the function returns, so it covers both attempts to start a renderer
    // and the constructor's calls.
    const SdlDriverAllocations drivers;
    SdlPtr<SDL_Renderer> renderer;
    if (!config.softwareRenderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync));
        if (!renderer)
            Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() +
                         "); drawing in software");
    }
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync));
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(window, std::move(renderer), config));
    // The fonts are checked after construction because the text cache is a member; on failure the
    // half-ready renderer is destroyed here and `error` carries the reason.
    if (!r->text.CheckFonts(error)) return nullptr;
    return r;
}

// `text` is given the raw renderer pointer, so `renderer` must stay declared before it. That order
// also destroys the textures held in `text`, `sprites` and `frame` before the renderer they belong
// to. The window is only borrowed and has to outlive this object.
SdlRenderer::SdlRenderer(SDL_Window* window_, SdlPtr<SDL_Renderer> renderer_, const BackendConfig& config)
    : window(window_),
      renderer(std::move(renderer_)),
      text(renderer.get(), config.fontPath.empty() ? kDefaultFont : config.fontPath,
           config.boldFontPath.empty() ? kDefaultBoldFont : config.boldFontPath, config.fallbackFonts) {
    // This mode governs plain fills and untextured geometry; textures carry their own blend mode.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    drawToTarget = SDL_RenderTargetSupported(renderer.get());
    UpdateSize();
}

void SdlRenderer::UpdateSize() {
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    // A window reporting no size keeps the previous scale instead of dividing by zero. An output
    // 1600 pixels wide for a window of 800 units gives 2.
    if (windowW > 0 && windowH > 0)
        pixelScale = {static_cast<float>(width) / windowW, static_cast<float>(height) / windowH};
}

// Clearing `sprites` also forgets files that failed to load, so they are tried once more. With the
// frame texture gone, the finished flag is dropped too, until a new frame has been drawn.
void SdlRenderer::OnDeviceReset() {
    text.DropLines();
    sprites.clear();
    frame.reset();
    frameFinished = false;
}

void SdlRenderer::BeginFrame(Color clear) {
    UpdateSize();
    if (drawToTarget) {
        // A minimised window reports no pixels; keep one so the frame texture stays valid.
        const int wantW = std::max(width, 1), wantH = std::max(height, 1);
        int w = 0, h = 0;
        if (frame) SDL_QueryTexture(frame.get(), nullptr, nullptr, &w, &h);
        // The texture is kept from frame to frame and made again only when the output size
        // changes.
        if (!frame || w != wantW || h != wantH) {
            const SdlDriverAllocations drivers;
            frame.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          wantW, wantH));
            if (frame) {
                // Present then copies the pixels as they are, whatever alpha the drawing left in
                // them.
                SDL_SetTextureBlendMode(frame.get(), SDL_BLENDMODE_NONE);
            } else {
                Log::Warning(std::string("cannot create the frame texture (") + SDL_GetError() +
                             "); drawing to the window");
                // This is not tried again: later frames go straight to the window, and Present
                // saves their pixels for screenshots.
                drawToTarget = false;
            }
        }
        if (frame) SDL_SetRenderTarget(renderer.get(), frame.get());
    }
    clips.clear();
    ApplyClip();
    frameFinished = false;
    // A frame is opaque whatever the clear colour says, so screenshots match what the window shows.
    const SDL_Color c = SdlColor(clear.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer.get(), c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer.get());
}

void SdlRenderer::EndFrame() {
    // Leftover clips are dropped so that an unbalanced push cannot cut off anything drawn
    // afterwards.
    if (!clips.empty()) {
        Log::Error("a frame ended with " + std::to_string(clips.size()) + " clip(s) still pushed");
        clips.clear();
        ApplyClip();
    }
    frameFinished = true;
}

void SdlRenderer::Present() {
    // Switching target or presenting runs the frame's queued drawing through the driver.
    const SdlDriverAllocations drivers;
    SDL_Renderer* r = renderer.get();
    if (frame) {
        // The target has to go back to the window before the copy, as the frame cannot be copied
        // onto itself.
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame.get(), nullptr, nullptr);
    } else if (frameFinished) {
        // The back buffer is undefined once presented, so keep this frame's pixels now.
        lastWidth = width;
        lastHeight = height;
        // The cast comes before the product, so the multiplication is done in size_t and not in
        // int.
        lastFrame.resize(static_cast<size_t>(width) * height);
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, lastFrame.data(), width * 4) != 0)
            lastFrame.clear();
        // Presenting again without a new frame must not read the back buffer, so the flag is used
        // up here and the saved pixels stay.
        frameFinished = false;
    }
    SDL_RenderPresent(r);
}

// SDL gets no rectangle both when nothing is clipped and when everything is. In the second case
// `clippedAway` does the work, because Hidden then stops each draw before it reaches SDL.
void SdlRenderer::ApplyClip() {
    clippedAway = !clips.empty() && SDL_RectEmpty(&clips.back());
    SDL_RenderSetClipRect(renderer.get(), clips.empty() || clippedAway ? nullptr : &clips.back());
}

void SdlRenderer::PushClip(const Rect& r) {
    // The edges are rounded, not the width, so clips that share an edge meet without a gap or
    // overlap. With x 10.4 and width 10.2 the edges are 10 and 21, which makes the clip 11 pixels
    // wide.
    const int left = static_cast<int>(std::lround(r.x));
    const int right = static_cast<int>(std::lround(r.x + r.width));
    // The top edge comes from the larger y: on a screen 600 high, y 100 with height 50 gives top
    // 450 and bottom 500.
    const int top = static_cast<int>(std::lround(height - (r.y + r.height)));
    const int bottom = static_cast<int>(std::lround(height - r.y));
    SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (!clips.empty()) {
        SDL_Rect both{};
        // Each stored clip is already cut to the one below it, so PopClip only has to remove the
        // last. Clips that do not meet are stored as an empty rectangle, and everything nested
        // inside stays empty.
        if (!SDL_IntersectRect(&clips.back(), &rect, &both)) both = {};
        rect = both;
    }
    clips.push_back(rect);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips.empty()) throw std::logic_error("PopClip without a matching PushClip");
    clips.pop_back();
    ApplyClip();
}

// The caller must have filled `indices` for exactly these points. No texture is bound, so the
// texture coordinates are left at zero.
void SdlRenderer::DrawTriangles(const std::vector<Vec2>& points, Color c) {
    const SDL_Color colour = SdlColor(c);
    vertices.clear();
    for (const Vec2 p : points)
        vertices.push_back(SDL_Vertex{ToSdl(p), colour, SDL_FPoint{0, 0}});
    SDL_RenderGeometry(renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::FillRect(const Rect& r, Color c, float radius, float rotationDegrees) {
    if (Hidden(c) || r.width <= 0 || r.height <= 0) return;
    // The radius cannot exceed half the shorter side, or the corner arcs would cross: 50 on a 100
    // by 20 rectangle becomes 10.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    // Upright rectangles with sharp corners need no outline and go to SDL directly, with the top
    // edge at height - y - r.height.
    if (radius <= 0.5f && rotationDegrees == 0) {
        const SDL_Color colour = SdlColor(c);
        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, colour.a);
        const SDL_FRect rect{r.x, height - r.y - r.height, r.width, r.height};
        SDL_RenderFillRectF(renderer.get(), &rect);
        return;
    }
    RoundedOutline(r, radius, CornerSegments(radius), outline);
    if (rotationDegrees != 0) Rotate(outline, r.Center(), rotationDegrees);
    FanIndices(static_cast<int>(outline.size()), indices);
    DrawTriangles(outline, c);
}

void SdlRenderer::StrokeRect(const Rect& r, Color c, float strokeWidth, float radius) {
    if (Hidden(c) || r.width <= 0 || r.height <= 0 || strokeWidth <= 0) return;
    // The borders meet in the middle, as with a stroke of 5 on a width of 10, so no hole is left
    // and a filled rectangle gives the same picture.
    if (strokeWidth * 2 >= std::min(r.width, r.height)) {
        FillRect(r, c, radius);
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) / 2);
    // Both outlines use the outer corner's segment count so their points pair up.
    const int segments = CornerSegments(radius);
    RoundedOutline(r, radius, segments, outline);
    const Rect in{r.x + strokeWidth, r.y + strokeWidth, r.width - 2 * strokeWidth,
                  r.height - 2 * strokeWidth};
    // Shrinking the radius by the stroke keeps the border equally thick round the corners: 8
    // outside and a stroke of 3 give 5 inside.
    RoundedOutline(in, std::max(radius - strokeWidth, 0.0f), segments, inner);
    const int n = static_cast<int>(outline.size());
    // Outer points take indices 0 to n - 1 and inner ones n to 2n - 1, so n + i is the inner
    // partner of i.
    shape.assign(outline.begin(), outline.end());
    shape.insert(shape.end(), inner.begin(), inner.end());
    indices.clear();
    for (int i = 0; i < n; ++i) {
        // The remainder closes the ring. With n = 4 the last step has i 3 and j 0 and adds the
        // triangles (3,0,4) and (3,4,7).
        const int j = (i + 1) % n;
        indices.insert(indices.end(), {i, j, n + j, i, n + j, n + i});
    }
    DrawTriangles(shape, c);
}

void SdlRenderer::FillCircle(Vec2 centre, float radius, Color c) {
    if (Hidden(c) || radius <= 0) return;
    // A radius of 10 gives 15 segments, while 4 is raised to 12 and 100 is held at 128.
    const int segments = std::clamp(static_cast<int>(std::ceil(radius * 1.5f)), 12, 128);
    shape.clear();
    for (int i = 0; i < segments; ++i) {
        // The angle stops one step short of a full turn, so the first point is not repeated.
        const float a = 4 * kQuarterTurn * i / segments;
        shape.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    FanIndices(segments, indices);
    DrawTriangles(shape, c);
}

// The points have to form a convex outline in order, because the fan from the first point would
// spill outside a hollow one.
void SdlRenderer::FillPolygon(const std::vector<Vec2>& points, Color c) {
    if (Hidden(c) || points.size() < 3) return;
    FanIndices(static_cast<int>(points.size()), indices);
    DrawTriangles(points, c);
}

void SdlRenderer::DrawLine(Vec2 a, Vec2 b, float lineWidth, Color c) {
    const Vec2 d = b - a;
    const float length = d.Length();
    if (Hidden(c) || length <= 0 || lineWidth <= 0) return;
    // The perpendicular is scaled to half the line width: for d = (10, 0) and a width of 4 it is
    // (0, 2). The length check above keeps this from dividing by zero.
    const Vec2 side = Vec2{-d.y, d.x} * (lineWidth / 2 / length);
    shape.assign({a + side, b + side, b - side, a - side});
    indices.assign({0, 1, 2, 0, 2, 3});
    DrawTriangles(shape, c);
}

// The returned pointer belongs to `sprites` and lasts until OnDeviceReset or the renderer's end.
// An SVG drawn at 45 by 45 is looked up under its path plus "@48x48", so nearby sizes share one
// entry.
SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite, const SDL_FRect& dst) {
    std::string key = sprite.filePath;
    int rasterW = 0, rasterH = 0;
    if (sprite.vector) {
        rasterW = RasterSide(dst.w);
        rasterH = RasterSide(dst.h);
        key += "@" + std::to_string(rasterW) + "x" + std::to_string(rasterH);
    }
    auto it = sprites.find(key);
    if (it == sprites.end()) {
        SdlPtr<SDL_Texture> texture;
        SdlPtr<SDL_Surface> surface;
        if (sprite.vector) {
            if (SDL_RWops* file = SDL_RWFromFile(sprite.filePath.c_str(), "rb")) {
                surface.reset(IMG_LoadSizedSVG_RW(file, rasterW, rasterH));
                // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not
                // the picture loaded.
                SDL_RWclose(file);
            }
        } else {
            surface.reset(IMG_Load(sprite.filePath.c_str()));
        }
        if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer.get(), surface.get()));
        if (!texture)
            Log::Warning("cannot load the sprite " + key + ": " + IMG_GetError());
        else
            SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        // A null texture is stored as well, so a bad file is reported once and not read again on
        // every draw.
        it = sprites.emplace(std::move(key), std::move(texture)).first;
    }
    return it->second.get();
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& r, Color tint, float rotationDegrees) {
    if (Hidden(tint) || !sprite.HasFile() || r.width <= 0 || r.height <= 0) return;
    const SDL_FRect dst{r.x, height - r.y - r.height, r.width, r.height};
    SDL_Texture* texture = SpriteTexture(sprite, dst);
    if (!texture) return;
    const SDL_Color c = SdlColor(tint);
    // Tint and alpha stay on the texture, which all draws of this sprite at this size share, so
    // both are set every time.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // SDL turns clockwise on a y-down screen; the engine turns counter-clockwise with y up.
    SDL_RenderCopyExF(renderer.get(), texture, nullptr, &dst, -rotationDegrees, nullptr, SDL_FLIP_NONE);
}

float SdlRenderer::MeasureText(std::string_view utf8, const FontStyle& style) {
    return text.Measure(utf8, style);
}

float SdlRenderer::LineHeight(const FontStyle& style) {
    TTF_Font* font = text.Font(style);
    // Without a usable font the approximate metrics stand in, so layout still gets a line height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : ApproximateTextMetrics::LineHeight(style);
}

float SdlRenderer::Ascent(const FontStyle& style) {
    TTF_Font* font = text.Font(style);
    return font ? static_cast<float>(TTF_FontAscent(font)) : ApproximateTextMetrics::Ascent(style);
}

// `origin` is on the baseline with y up, so the picture's top lies one ascent above it: on a
// screen 600 high, origin.y 100 and an ascent of 20 put the top at 480. Cached lines are coloured
// at draw time, as sprites are.
void SdlRenderer::DrawText(std::string_view utf8, Vec2 origin, const FontStyle& style, Color c) {
    if (Hidden(c)) return;
    const SdlTextCache::Line* line = text.Get(utf8, style);
    if (!line) return;
    const SDL_Color colour = SdlColor(c);
    SDL_SetTextureColorMod(line->texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(line->texture, colour.a);
    // Whole pixels keep glyphs sharp under linear filtering.
    const SDL_Rect dst{static_cast<int>(std::lround(origin.x)),
                       static_cast<int>(std::lround(height - origin.y)) - line->ascent, line->width,
                       line->height};
    SDL_RenderCopy(renderer.get(), line->texture, nullptr, &dst);
}

std::u32string SdlRenderer::MissingGlyphs(std::string_view utf8, const FontStyle& style) {
    return text.Missing(utf8, style);
}

// Reads the frame texture when there is one and otherwise the copy saved by Present. Without a
// frame texture a screenshot therefore shows the last presented frame, even while a new one is
// being drawn.
bool SdlRenderer::ReadFrame(std::vector<Uint32>& pixels, int& w, int& h, std::string& error) {
    if (frame && frameFinished) {
        SDL_QueryTexture(frame.get(), nullptr, nullptr, &w, &h);
        pixels.resize(static_cast<size_t>(w) * h);
        // The pixels can only be read from the current target, so the frame is made the target for
        // a moment and the earlier one is put back before any error return.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer.get());
        SDL_SetRenderTarget(renderer.get(), frame.get());
        const bool ok = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                             w * 4) == 0;
        SDL_SetRenderTarget(renderer.get(), previous);
        if (!ok) {
            error = std::string("cannot read the frame back: ") + SDL_GetError();
            return false;
        }
    } else if (!frame && !lastFrame.empty()) {
        pixels = lastFrame;
        w = lastWidth;
        h = lastHeight;
    } else {
        error = "no frame has been finished yet";
        return false;
    }
    // Only the alpha byte is raised to full: 0x80123456 becomes 0xff123456.
    for (Uint32& p : pixels)
        p |= 0xff000000u;
    return true;
}

// A supersize enlarges the pixels already drawn and renders nothing again: 800 by 600 at 2 is
// saved as 1600 by 1200.
bool SdlRenderer::SaveScreenshot(const std::string& path, int supersize) {
    if (supersize < 1) {
        Log::Error("screenshot " + path + ": the supersize must be at least 1, not " +
                   std::to_string(supersize));
        return false;
    }
    std::vector<Uint32> pixels;
    int w = 0, h = 0;
    std::string error;
    if (!ReadFrame(pixels, w, h, error)) {
        Log::Error("screenshot " + path + ": " + error);
        return false;
    }
    // The surface uses the memory of `pixels` without copying it, so the vector must neither be
    // resized nor go away before the surface does.
    SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888));
    if (surface && supersize > 1) {
        SdlPtr<SDL_Surface> big(
            SDL_CreateRGBSurfaceWithFormat(0, w * supersize, h * supersize, 32, SDL_PIXELFORMAT_ARGB8888));
        // Without blending the scaled copy takes over the source pixels instead of mixing them
        // with the empty surface.
        SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
        if (big && SDL_BlitScaled(surface.get(), nullptr, big.get(), nullptr) == 0)
            surface = std::move(big);
        else
            surface.reset();
    }
    // A failed enlargement has left `surface` null, so it ends in the same error message as a
    // failed write.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("screenshot " + path + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
