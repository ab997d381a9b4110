// The SDL renderer under the offscreen video driver, checked through the pixels of its own
// screenshots: where shapes, sprites, text and clips land once y-up coordinates are flipped.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Log.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/backend/sdl/SdlRenderer.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::FontStyle;
using engine::Rect;
using engine::Vec2;

// In bytes this is 22, 21, 28. No colour drawn by the tests lies within Near's tolerance of it, so
// drawn and bare pixels can't be confused.
constexpr Color kBackground = Color::Hex(0x16151c);

// Channels run from 0 to 255, held as int so that differences can go below zero.
struct Rgb {
    int r, g, b;
};

// A screenshot read back from its PNG, addressed the engine's way: y counts up from the bottom.
class Picture {
public:
    // Any failure leaves the pixels empty and loaded() false. Tests must assert loaded() before
    // they call At.
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // One fixed format, whatever the PNG holds, lets At pick out channels with fixed shifts.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!argb) return;
        width = argb->w;
        height = argb->h;
        for (int row = 0; row < height; ++row) {
            // pitch counts bytes and may be larger than width * 4, so each row is located by
            // pitch, while just width pixels of it are copied.
            const auto* line =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
            pixels.insert(pixels.end(), line, line + width);
        }
        SDL_FreeSurface(argb);
    }
    bool loaded() const { return !pixels.empty(); }
    // There is no range check: x must be in 0..width-1 and y in 0..height-1.
    Rgb At(int x, int y) const {
        // Rows are stored top down, so y is flipped. In a 320x200 picture, (60, 45) is row 154 and
        // index 154 * 320 + 60 = 49340.
        const Uint32 p = pixels[static_cast<size_t>(height - 1 - y) * width + x];
        return {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>(p & 0xff)};
    }
    // The area is half open and its bounds are cut to whole pixels: {20, 20, 80, 50} covers x 20
    // to 99 and y 20 to 69. It must lie within the picture, since each pixel goes through At.
    int Count(const Rect& area, const std::function<bool(Rgb)>& test) const {
        int n = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
                n += test(At(x, y));
        return n;
    }
    int width = 0, height = 0;

private:
    std::vector<Uint32> pixels;
};

// The tolerance holds for each channel by itself. A component of 0.5 becomes 128, so with the
// default of 8 the values 120 to 136 pass.
bool Near(Rgb p, Color c, int tolerance = 8) {
    const auto close = [&](int v, float f) {
        return std::abs(v - static_cast<int>(f * 255 + 0.5f)) <= tolerance;
    };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

::testing::AssertionResult Is(const Picture& pic, Vec2 at, Color c) {
    // Returning an AssertionResult rather than a bool lets EXPECT_TRUE print the pixel that was
    // found and the colour that was wanted.
    const Rgb p = pic.At(static_cast<int>(at.x), static_cast<int>(at.y));
    if (Near(p, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << at.x << ", " << at.y << ") is " << p.r << "," << p.g << "," << p.b << ", expected "
           << c.r * 255 << "," << c.g * 255 << "," << c.b * 255;
}

// Runs every check on the accelerated renderer (whatever the offscreen driver offers) and on
// the software one.
class ScreenshotTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        engine::BackendConfig config;
        config.width = 320;
        config.height = 200;
        config.audio = false;
        config.softwareRenderer = GetParam();
        std::string error;
        // On failure this leaves SetUp early; gtest then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(backend->Open(config, error)) << error;
        dir = fs::temp_directory_path() / ("marrowbeck-shots-" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        backend->Close();
        // With an error code, a directory that can't be removed does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    engine::Renderer& R() { return backend->renderer(); }
    // Runs one whole frame, Present included. Screenshots taken afterwards therefore rely on the
    // renderer keeping the finished frame past Present.
    void Frame(const std::function<void(engine::Renderer&)>& draw) {
        R().BeginFrame(kBackground);
        draw(R());
        R().EndFrame();
        backend->Present();
    }
    std::string PathFor(const std::string& name) const { return (dir / (name + ".png")).string(); }
    Picture Shoot(int supersize = 1) {
        // A new name for each shot, so a save that fails can't be covered up by the file of an
        // earlier one.
        const std::string path = PathFor("shot" + std::to_string(++shots));
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        // After a failed save the picture is normally empty, and the caller's loaded() check stops
        // the test.
        EXPECT_TRUE(R().SaveScreenshot(path, supersize));
        return Picture(path);
    }

    // gtest makes a new fixture object for each test, so no backend is shared between tests; SetUp
    // opens it.
    std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
    fs::path dir;
    int shots = 0;
};

TEST_P(ScreenshotTest, ShowsRectAndTextWhereYUpPutsThem) {
    const FontStyle body{28, false};
    const FontStyle small{20, true};
    Frame([&](engine::Renderer& r) {
        r.FillRect({20, 20, 80, 50}, Color(1, 0, 0));
        r.DrawText("Marrowbeck", {20, 140}, body, Color::White());
        r.DrawText("Marrowbeck", {130, 85}, small, Color(0, 1, 0));
    });
    const Picture pic = Shoot();
    ASSERT_TRUE(pic.loaded());
    ASSERT_EQ(pic.width, 320);
    ASSERT_EQ(pic.height, 200);

    // The rectangle covers x 20 to 99 and y 20 to 69, so the next two points are its extreme
    // corners. Without the flip it would sit at y 130 to 179 and all three would miss it.
    EXPECT_TRUE(Is(pic, {60, 45}, Color(1, 0, 0)));
    EXPECT_TRUE(Is(pic, {20, 20}, Color(1, 0, 0)));
    EXPECT_TRUE(Is(pic, {99, 69}, Color(1, 0, 0)));
    // Row 70 is the first one outside; checking 71 leaves a pixel of room for a softened edge.
    EXPECT_TRUE(Is(pic, {60, 71}, kBackground));
    EXPECT_TRUE(Is(pic, {60, 190}, kBackground));
    EXPECT_TRUE(Is(pic, {5, 5}, kBackground));

    // The high threshold leaves out the half-covered pixels at glyph edges, and also the green
    // text below.
    const auto light = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // The text position is the left end of the baseline. The area reaches from 8 pixels below it
    // up to the font's ascent above it.
    const Rect word{20, 140 - 8, R().MeasureText("Marrowbeck", body), R().Ascent(body) + 8};
    // A lower bound and not an exact count, as the number of bright pixels depends on how the font
    // is rasterised.
    EXPECT_GT(pic.Count(word, light), 60);
    EXPECT_EQ(pic.Count({0, 0, 320, 125}, light), 0) << "white text drew below its baseline's line";

    // Glyphs are white and take their colour at draw time.
    const Rect tinted{130, 85 - 6, R().MeasureText("Marrowbeck", small), R().Ascent(small) + 6};
    // High green with low red and blue rules out both untinted white glyphs and the background.
    EXPECT_GT(pic.Count(tinted, [](Rgb p) { return p.g > 180 && p.r < 60 && p.b < 60; }), 30);
}

TEST_P(ScreenshotTest, SupersizeScalesTheWholeFrame) {
    Frame([](engine::Renderer& r) { r.FillRect({20, 20, 80, 50}, Color(1, 0, 0)); });
    const Picture pic = Shoot(2);
    ASSERT_TRUE(pic.loaded());
    EXPECT_EQ(pic.width, 640);
    EXPECT_EQ(pic.height, 400);
    // At twice the size the rectangle covers x 40 to 199 and y 40 to 139. These two points lie one
    // pixel inside opposite corners, and the third lies just above the top edge.
    EXPECT_TRUE(Is(pic, {41, 41}, Color(1, 0, 0)));
    EXPECT_TRUE(Is(pic, {198, 138}, Color(1, 0, 0)));
    EXPECT_TRUE(Is(pic, {120, 142}, kBackground));

    // A factor of zero is refused without leaving a file behind.
    EXPECT_FALSE(R().SaveScreenshot(PathFor("none"), 0));
    EXPECT_FALSE(fs::exists(PathFor("none")));
}

TEST_P(ScreenshotTest, KeepsTheLastFinishedFrameAfterPresentAndFailsBeforeOne) {
    std::vector<std::string> errors;
    // The hook holds a reference to errors, so it has to be removed before that vector goes out of
    // scope.
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::ERROR) errors.push_back(m.text);
    });
    // No frame has been finished yet, so there is nothing to save. The refusal logs exactly one
    // error.
    EXPECT_FALSE(R().SaveScreenshot(PathFor("early")));
    EXPECT_EQ(errors.size(), 1u);

    Frame([](engine::Renderer& r) { r.FillRect({0, 0, 320, 200}, Color(0, 0, 1)); });
    // The folder does not exist, so writing fails with a second error. The kept frame must survive
    // this, as the last shot shows.
    EXPECT_FALSE(R().SaveScreenshot((dir / "no/such/folder.png").string()));
    EXPECT_EQ(errors.size(), 2u);
    engine::Log::RemoveHook(hook);
    // Presenting again must not swap in an empty or stale picture for the screenshot.
    backend->Present();  // a second present with no new frame in between
    backend->PollEvents();
    const Picture pic = Shoot();
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(Is(pic, {160, 100}, Color(0, 0, 1)));
}

TEST_P(ScreenshotTest, NestedClipsIntersect) {
    Frame([](engine::Renderer& r) {
        r.PushClip({0, 0, 200, 200});
        // Together with the first clip this leaves x 100 to 199 and y 50 to 149, the only part of
        // the blue fill that shows.
        r.PushClip({100, 50, 220, 100});
        r.FillRect({0, 0, 320, 200}, Color(0, 0, 1));
        r.PushClip({0, 0, 10, 10});  // outside its parent: nothing shows
        r.FillRect({0, 0, 320, 200}, Color(0, 1, 0));
        r.PopClip();
        r.PopClip();
        // Two pops bring back the first clip alone, so this square shows although it lies outside
        // the second one.
        r.FillRect({10, 10, 20, 20}, Color(1, 1, 0));
        // Crosses the first clip's right edge at x = 200: (195, 185) is painted and (205, 185) is
        // not.
        r.FillRect({190, 180, 30, 20}, Color(1, 1, 0));
        r.PopClip();
        r.FillRect({300, 180, 20, 20}, Color(1, 1, 1));
    });
    const Picture pic = Shoot();
    ASSERT_TRUE(pic.loaded());
    const Color blue(0, 0, 1), yellow(1, 1, 0);
    EXPECT_TRUE(Is(pic, {100, 50}, blue));
    EXPECT_TRUE(Is(pic, {199, 149}, blue));
    EXPECT_TRUE(Is(pic, {99, 100}, kBackground));
    EXPECT_TRUE(Is(pic, {200, 100}, kBackground));
    EXPECT_TRUE(Is(pic, {150, 150}, kBackground));
    EXPECT_TRUE(Is(pic, {150, 49}, kBackground));
    EXPECT_TRUE(Is(pic, {5, 5}, kBackground));
    EXPECT_TRUE(Is(pic, {15, 15}, yellow));
    EXPECT_TRUE(Is(pic, {195, 185}, yellow));
    EXPECT_TRUE(Is(pic, {205, 185}, kBackground));
    EXPECT_TRUE(Is(pic, {310, 190}, Color::White()));

    // Three pushes and three pops have emptied the stack, and one pop too many throws instead of
    // being ignored.
    EXPECT_THROW(R().PopClip(), std::logic_error);
}

// The points are kept a little away from the outlines, where smoothing may blend the shape with
// the background.
struct ShapeCase {
    const char* name;
    std::function<void(engine::Renderer&, Color)> draw;
    std::vector<Vec2> inside, outside;
};

TEST_P(ScreenshotTest, ShapesCoverTheirOutlines) {
    const std::vector<ShapeCase> cases = {
        {"rounded rect",
         [](engine::Renderer& r, Color c) {
             // The corner's arc is centred on (50, 50). The point (21, 21) is about 41 away,
             // beyond the radius of 30, so it stays bare.
             r.FillRect({20, 20, 100, 80}, c, 30);
         },
         {{70, 60}, {21, 60}, {70, 99}},
         {{21, 21}, {119, 99}, {121, 60}}},
        {"rotated square",
         [](engine::Renderer& r, Color c) {
             // Turned about its centre (150, 100), the square reaches about 70.7 along each axis:
             // 65 up is inside, while the former corners are bare.
             r.FillRect({100, 50, 100, 100}, c, 0, 45);
         },
         {{150, 100}, {150, 165}, {85, 100}},
         {{102, 52}, {198, 148}}},
        {"circle",
         [](engine::Renderer& r, Color c) {
             // (196, 100) is 36 from the centre and inside; (196, 136) is about 51 away, in the
             // bounding box but off the circle.
             r.FillCircle({160, 100}, 40, c);
         },
         {{160, 100}, {196, 100}, {160, 62}},
         {{196, 136}, {124, 64}, {160, 145}}},
        {"triangle",
         [](engine::Renderer& r, Color c) {
             // The slanted side is x + y = 140, so (110, 22) with 132 is inside and (80, 80) with
             // 160 is outside.
             r.FillPolygon({{20, 20}, {120, 20}, {20, 120}}, c);
         },
         {{30, 30}, {110, 22}, {22, 110}},
         {{80, 80}, {125, 25}}},
        {"wide line",
         [](engine::Renderer& r, Color c) {
             // The width is shared by both sides of the line, which gives y 95 to 105. The points
             // 10 pixels past either end must stay bare.
             r.DrawLine({20, 100}, {300, 100}, 10, c);
         },
         {{160, 100}, {160, 96}, {160, 103}, {25, 100}},
         {{160, 107}, {160, 92}, {10, 100}, {310, 100}}},
        {"stroke",
         [](engine::Renderer& r, Color c) {
             // The stroke lies wholly within the rectangle: the left side covers x 50 to 56, so 55
             // is painted while 45 and 58 are not.
             r.StrokeRect({50, 50, 200, 100}, c, 6);
         },
         {{51, 100}, {55, 100}, {150, 51}, {150, 148}, {248, 100}},
         {{150, 100}, {58, 100}, {150, 58}, {45, 100}, {150, 152}}},
        {"rounded stroke",
         [](engine::Renderer& r, Color c) {
             r.StrokeRect({50, 50, 200, 100}, c, 4, 20);
         },
         {{51, 100}, {150, 148}},
         {{51, 51}, {248, 148}, {150, 100}}},
    };
    // Three different channel values, so that swapped channels would show.
    const Color colour(1, 0.5f, 0);
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a frame of its own, which starts from the background, so shapes can't
        // hide one another.
        Frame([&](engine::Renderer& r) { c.draw(r, colour); });
        const Picture pic = Shoot();
        ASSERT_TRUE(pic.loaded());
        for (const Vec2 p : c.inside)
            EXPECT_TRUE(Is(pic, p, colour));
        for (const Vec2 p : c.outside)
            EXPECT_TRUE(Is(pic, p, kBackground));
    }
}

TEST_P(ScreenshotTest, SpritesStretchTintAndTurn) {
    const std::string file = PathFor("white");
    // A plain white source makes the drawn colour equal to the tint, and its 4x4 size makes any
    // larger area proof of stretching.
    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(white, nullptr, 0xffffffffu);
    ASSERT_EQ(IMG_SavePNG(white, file.c_str()), 0);
    SDL_FreeSurface(white);
    const engine::Sprite sprite{"white", file, {4, 4}};
    // Names a file that was never written. Drawing it must leave its area bare and not disturb the
    // other sprites.
    const engine::Sprite missing{"missing", (dir / "missing.png").string(), {4, 4}};

    Frame([&](engine::Renderer& r) {
        r.DrawSprite(sprite, {10, 10, 60, 30}, Color(0, 1, 0));
        // The turn is about the centre (160, 70), so the 120x40 area ends up covering x 140 to 180
        // and y 10 to 130. The point (110, 70) would be covered only if it had not turned.
        r.DrawSprite(sprite, {100, 50, 120, 40}, Color(1, 0, 1), 90);
        r.DrawSprite(missing, {250, 10, 60, 60}, Color::White());
    });
    const Picture pic = Shoot();
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(Is(pic, {40, 25}, Color(0, 1, 0)));
    EXPECT_TRUE(Is(pic, {40, 45}, kBackground));
    EXPECT_TRUE(Is(pic, {160, 120}, Color(1, 0, 1)));
    EXPECT_TRUE(Is(pic, {160, 22}, Color(1, 0, 1)));
    EXPECT_TRUE(Is(pic, {110, 70}, kBackground)) << "the turned sprite still lies flat";
    EXPECT_TRUE(Is(pic, {280, 40}, kBackground));
}

TEST_P(ScreenshotTest, FollowsTheWindowSize) {
    // The cast of a reference throws if the backend is of another type, so the test can't go on
    // with a wrong window.
    auto& sdl = dynamic_cast<engine::SdlBackend&>(*backend);
    SDL_SetWindowSize(sdl.sdlWindow(), 240, 160);
    // Events are polled between the resize and the next frame, so that the frame begins with the
    // new size.
    backend->PollEvents();
    Frame([](engine::Renderer& r) {
        EXPECT_EQ(r.ScreenSize(), Vec2(240, 160));
        r.FillRect({200, 120, 40, 40}, Color(1, 0, 0));
    });
    const Picture pic = Shoot();
    ASSERT_TRUE(pic.loaded());
    EXPECT_EQ(pic.width, 240);
    EXPECT_EQ(pic.height, 160);
    // The last pixel of the new size, which also shows that the top right corner is not cut off.
    EXPECT_TRUE(Is(pic, {239, 159}, Color(1, 0, 0)));
}

TEST_P(ScreenshotTest, MeasuresTextWithTheFont) {
    const FontStyle body{28, false};
    const float m = R().MeasureText("M", body);
    EXPECT_GT(m, 10);
    // The slack of 2 pixels leaves room for rounding in glyph widths, here and in the check at
    // double size.
    EXPECT_NEAR(R().MeasureText("MMMM", body), 4 * m, 2);
    EXPECT_NEAR(R().MeasureText("M", {56, false}), 2 * m, 2);
    EXPECT_GT(R().MeasureText("Marrowbeck", {28, true}), R().MeasureText("Marrowbeck", body));
    EXPECT_EQ(R().MeasureText("", body), 0);
    EXPECT_GT(R().LineHeight(body), R().Ascent(body));
    EXPECT_GT(R().Ascent(body), 20);

    // A drawn line is measured from its texture; the two must agree.
    const float before = R().MeasureText("Block 12 · Vulnérable", body);
    Frame([&](engine::Renderer& r) { r.DrawText("Block 12 · Vulnérable", {10, 100}, body, Color::White()); });
    EXPECT_EQ(R().MeasureText("Block 12 · Vulnérable", body), before);
}

TEST_P(ScreenshotTest, TextCacheRendersEachLineOnceAndDropsTheLeastRecent) {
    // A reference to the live cache, so each count below reads its state at that moment.
    const auto& cache = dynamic_cast<engine::SdlRenderer&>(R()).textCache();
    const FontStyle body{16, false};
    for (int i = 0; i < 3; ++i)
        Frame([&](engine::Renderer& r) { r.DrawText("Energy 3/3", {10, 10}, body, Color::White()); });
    // Three frames with the same text and style share one entry.
    EXPECT_EQ(cache.lineCount(), 1u);
    Frame([&](engine::Renderer& r) { r.DrawText("Energy 3/3", {10, 10}, {16, true}, Color::White()); });
    EXPECT_EQ(cache.lineCount(), 2u) << "bold is a line of its own";

    const size_t limit = engine::SdlTextCache::kMaxLines;
    Frame([&](engine::Renderer& r) {
        // Two lines are cached already, so counting from 2 adds limit - 2 more and fills the cache
        // exactly.
        for (size_t i = 2; i < limit; ++i)
            r.DrawText("line " + std::to_string(i), {10, 10}, body, Color::White());
        // Drawing the regular line again makes it recent, which leaves the bold one as the oldest.
        // The next new text pushes the bold one out, not this one.
        r.DrawText("Energy 3/3", {10, 10}, body, Color::White());
        r.DrawText("one more", {10, 10}, body, Color::White());
    });
    EXPECT_EQ(cache.lineCount(), limit);
    EXPECT_TRUE(cache.Has("Energy 3/3", body));
    EXPECT_FALSE(cache.Has("Energy 3/3", {16, true}));
    EXPECT_TRUE(cache.Has("line 2", body));
    EXPECT_TRUE(cache.Has("one more", body));
}

// Each test runs twice, and the name generator makes the renderer readable in the test's name.
INSTANTIATE_TEST_SUITE_P(Renderers, ScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "Accelerated"; });

}  // namespace
