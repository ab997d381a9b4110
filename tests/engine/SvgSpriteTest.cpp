// SVG pictures as sprites: their declared size, a PNG at the same path winning, and the SDL
// renderer rasterising one picture afresh for each size it is drawn at.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.hpp"
#include "engine/Backend.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"

namespace {

using engine::Color;
using engine::Resources;

// Points the global content folder at a temporary one for each test. Sprites are unloaded on both
// sides of the switch, so none loaded from one folder is carried into the other.
class SvgSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(content.path.string());
        Resources::UnloadAll();
    }
    void TearDown() override {
        engine::Paths::SetContentDir(previous);
        Resources::UnloadAll();
    }
    void Write(const std::string& name, const std::string& text) const {
        // The temporary stream closes when the statement ends, so the file is complete before a
        // test loads it. Binary mode keeps line endings as given.
        std::ofstream(content.File(name), std::ios::binary) << text;
    }
    mb::test::TempDir content;
    std::string previous;
};

TEST_F(SvgSpriteTest, SizeComesFromTheRootElement) {
    struct Case {
        const char* root;
        engine::Vec2 size;
    };
    // In order: width and height beat the viewBox, a viewBox alone gives the size and may use a
    // comma, single quotes and a px suffix are accepted, stroke-width is not mistaken for width
    // (12, not 3), and a root with no size at all counts as 100 by 100.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="0 0 32 24">)", {64, 48}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40,20">)", {40, 20}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width='30px' height='10px'>)", {30, 10}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" viewBox="0 0 12 12">)", {12, 12}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", {100, 100}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "icon" + std::to_string(++n);
        // The XML declaration in front means the root element is not the first tag in the file.
        Write(name + ".svg", std::string(R"(<?xml version="1.0"?>)") + "\n" + c.root +
                                 "<rect width=\"4\" height=\"4\"/></svg>");
        const engine::SpritePtr sprite = Resources::LoadSprite(name);
        ASSERT_TRUE(sprite) << c.root;
        EXPECT_TRUE(sprite->vector);
        EXPECT_EQ(sprite->size, c.size) << c.root;
        EXPECT_TRUE(sprite->HasFile());
    }
    // Text without an svg element gives a null sprite, not one of the default size.
    Write("broken.svg", "no picture here");
    EXPECT_EQ(Resources::LoadSprite("broken"), nullptr);
}

TEST_F(SvgSpriteTest, APngAtTheSamePathWins) {
    Write("coin.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"></svg>)");
    // The size differs from the SVG's 64 by 64, so the loaded sprite's size tells which file was
    // used.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(png, content.File("coin.png").c_str()), 0);
    SDL_FreeSurface(png);
    const engine::SpritePtr sprite = Resources::LoadSprite("coin");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->vector);
    EXPECT_EQ(sprite->size, engine::Vec2(5, 3));
}

// Reads one pixel of a screenshot, y counted up from the bottom.
Uint32 PixelAt(SDL_Surface* shot, int x, int y) {
    // Surface rows run from the top, so y = 30 in a 200 pixel high shot is row 169. The pitch is
    // in bytes and may include padding, so the row is found in bytes before the cast to 32-bit
    // pixels. The mask drops alpha.
    const auto* row = static_cast<const Uint8*>(shot->pixels) + (shot->h - 1 - y) * shot->pitch;
    return reinterpret_cast<const Uint32*>(row)[x] & 0xffffffu;
}

TEST_F(SvgSpriteTest, TheWindowRasterisesAtEachDrawnSize) {
    // Red on the left half, blue on the right: drawn small and large, each edge stays where the
    // size puts it, which a texture rasterised once and stretched would blur across many pixels.
    Write(
        "halves.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
        R"(<rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/></svg>)");
    const engine::SpritePtr sprite = Resources::LoadSprite("halves");
    ASSERT_TRUE(sprite);
    const std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
    engine::BackendConfig config;
    config.width = 320;
    config.height = 200;
    config.audio = false;
    config.softwareRenderer = true;
    std::string error;
    ASSERT_TRUE(backend->Open(config, error)) << error;
    engine::Renderer& r = backend->renderer();
    r.BeginFrame(Color::Black());
    // The colour edge lies at half the width: 10 + 20 = 30 here and 100 + 80 = 180 in the large
    // copy. The samples below sit within two pixels of each edge.
    r.DrawSprite(*sprite, {10, 10, 40, 40}, Color::White());
    r.DrawSprite(*sprite, {100, 10, 160, 160}, Color::White());
    r.EndFrame();
    backend->Present();
    const std::string path = content.File("shot.png");
    // Taken before Close, because the renderer is reached through the backend.
    ASSERT_TRUE(r.SaveScreenshot(path));
    backend->Close();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    // PixelAt reads 32-bit ARGB, while IMG_Load returns whatever format suits the file. The
    // conversion makes a new surface, so the loaded one can be freed at once.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    EXPECT_EQ(PixelAt(shot, 12, 30), 0xff0000u);
    EXPECT_EQ(PixelAt(shot, 28, 30), 0xff0000u);
    EXPECT_EQ(PixelAt(shot, 31, 30), 0x0000ffu);
    EXPECT_EQ(PixelAt(shot, 48, 30), 0x0000ffu);
    EXPECT_EQ(PixelAt(shot, 178, 90), 0xff0000u);
    EXPECT_EQ(PixelAt(shot, 181, 90), 0x0000ffu);
    EXPECT_EQ(PixelAt(shot, 60, 30), 0u) << "nothing drawn outside the box";
    SDL_FreeSurface(shot);
}

}  // namespace
