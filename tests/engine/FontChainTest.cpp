// The SDL renderer's font chain under the offscreen video driver: every script of the game's
// languages has its glyphs, a line mixing scripts is drawn run by run on one baseline, collection
// faces are found by family, and Devanagari is shaped. MARROWBECK_SCREENSHOT_DIR keeps the pictures.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Log.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::FontStyle;

constexpr FontStyle kBody{32, false};
constexpr FontStyle kBold{32, true};
// Checked with both the regular and the bold style, so a script that is missing from only one of
// them is noticed too.
const std::string kEveryScript =
    "English, Türkçe ğüşıİöç, Español ñ¿¡, Français œç, Русский ёЁ, 中文简体, 日本語のカタカナ, 한국어, "
    "हिन्दी";

// Greyscale ink per pixel of a picture, addressed y-up like the engine.
class Picture {
public:
    // A file that cannot be loaded leaves a picture of 0 by 0 pixels, in which nothing is inked,
    // so the ink checks fail without reading out of bounds.
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        // Gives one 32-bit value per pixel, whatever format the image file used.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        width = argb->w;
        height = argb->h;
        for (int row = 0; row < height; ++row) {
            // Rows lie pitch bytes apart, which can be more than width * 4, so each row is located
            // by pitch and only width pixels are copied.
            const auto* line =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
            pixels.insert(pixels.end(), line, line + width);
        }
        SDL_FreeSurface(argb);
    }
    // Rows are stored top first, so in a picture 200 high y = 100 reads row 99. The text is white
    // on black, which makes one colour byte enough; the threshold of 128 drops faint edge pixels.
    // Points outside count as blank, so a box may reach past the border.
    bool Inked(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               (pixels[static_cast<size_t>(height - 1 - y) * width + x] & 0xff) > 128;
    }
    // Counts the inked pixels from x0 and y0 up to, but not including, x1 and y1.
    int InkIn(int x0, int x1, int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Inked(x, y);
        return n;
    }
    // Looks at the pixels alone. The pictures compared here come from windows of the same size.
    bool operator==(const Picture& other) const { return pixels == other.pixels; }
    int width = 0, height = 0;

private:
    std::vector<Uint32> pixels;
};

class FontChain : public ::testing::Test {
protected:
    void TearDown() override {
        if (backend) backend->Close();
        // Only the temporary folder is deleted; a folder named by the environment variable keeps
        // its pictures.
        if (!keep) fs::remove_all(dir);
    }
    // Closes the backend of any earlier call, so a Renderer reference from that call must not be
    // used afterwards. change runs after the defaults are set and can replace any of them.
    engine::Renderer& Open(const std::function<void(engine::BackendConfig&)>& change = {}) {
        if (backend) backend->Close();
        engine::BackendConfig config;
        config.width = 900;
        config.height = 200;
        config.audio = false;
        config.softwareRenderer = true;
        if (change) change(config);
        backend = engine::CreateSdlBackend();
        std::string error;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(backend->Open(config, error)) << error;
        return backend->renderer();
    }
    // Draws one frame, saves it and reads the file back, so the checks see what ended up in the
    // picture.
    Picture Shoot(const std::string& name, const std::function<void(engine::Renderer&)>& draw) {
        engine::Renderer& r = backend->renderer();
        r.BeginFrame(Color::Black());
        draw(r);
        r.EndFrame();
        backend->Present();
        fs::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_TRUE(r.SaveScreenshot(path));
        return Picture(path);
    }

    // Must stay above dir, whose initialiser reads it; members are initialised in the order they
    // are declared.
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    // The process id keeps test runs that happen at the same time out of each other's folder.
    fs::path dir =
        keep ? fs::path(keep) : fs::temp_directory_path() / ("marrowbeck-fonts-" + std::to_string(getpid()));
    std::unique_ptr<engine::Backend> backend;
};

TEST_F(FontChain, EveryScriptOfTheGameHasItsGlyphsAndOthersAreReportedOnce) {
    engine::Renderer& r = Open();
    EXPECT_EQ(r.MissingGlyphs(kEveryScript, kBody), U"");
    EXPECT_EQ(r.MissingGlyphs(kEveryScript, kBold), U"");
    // Missing characters are listed once each, in the order they first appear. The newline is not
    // reported, though it has no glyph to draw.
    EXPECT_EQ(r.MissingGlyphs("a\U0010FFFDb\U0010FFFD\n\U000F0000", kBody), U"\U0010FFFD\U000F0000");

    // Without the fallbacks only the regular face is asked.
    engine::Renderer& plain = Open([](engine::BackendConfig& c) { c.fallbackFonts.clear(); });
    // The regular face covers the Cyrillic letters, so they are not listed. The vowel sign in हि
    // is a code point of its own and is reported along with its consonant.
    EXPECT_EQ(plain.MissingGlyphs("Ёж 日本 हि", kBody), U"日本हि");
}

TEST_F(FontChain, ACollectionFaceIsFoundByItsFamilyNotItsPlace) {
    // Makes a config change that leaves a single fallback, with only the family name varying. The
    // inner lambda takes family by value because it outlives this call.
    const auto withCjk = [](std::string family) {
        return [family](engine::BackendConfig& c) {
            c.fallbackFonts = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                                "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", family, ""}};
        };
    };
    // 骨 is drawn differently in Japan and in China: the two faces must not be the same one.
    const auto draw = [](engine::Renderer& r) { r.DrawText("骨", {20, 100}, {64, false}, Color::White()); };
    Open(withCjk("Noto Sans CJK JP"));
    const Picture japanese = Shoot("cjk-jp", draw);
    Open(withCjk("Noto Sans CJK SC"));
    const Picture chinese = Shoot("cjk-sc", draw);
    // Both pictures need ink of their own first; otherwise one blank picture would pass as
    // different from the other.
    EXPECT_GT(japanese.InkIn(0, 900, 0, 200), 200);
    EXPECT_GT(chinese.InkIn(0, 900, 0, 200), 200);
    EXPECT_FALSE(japanese == chinese);

    std::vector<std::string> warnings;
    // Installed only around Open, so the warnings counted are those from loading the fonts.
    const int hook = engine::Log::AddHook([&](const engine::LogMessage& m) {
        if (m.kind == engine::LogKind::WARNING) warnings.push_back(m.text);
    });
    engine::Renderer& unknown = Open(withCjk("No Such Family"));
    engine::Log::RemoveHook(hook);
    EXPECT_EQ(unknown.MissingGlyphs("日本", kBody), U"日本") << "a face that is not there draws nothing";
    ASSERT_EQ(warnings.size(), 2u);  // the regular and the bold file
    EXPECT_NE(warnings[0].find("No Such Family"), std::string::npos) << warnings[0];
}

TEST_F(FontChain, AMixedScriptLineInksEveryRunSideBySide) {
    engine::Renderer& r = Open();
    const std::vector<std::string> pieces = {"English ", "Русский ", "日本語 ", "हिन्दी"};
    std::string line;
    float sum = 0;
    for (const std::string& p : pieces) {
        line += p;
        sum += r.MeasureText(p, kBody);
    }
    // Measuring run by run may round differently from measuring the whole line, hence the slack of
    // two pixels.
    EXPECT_NEAR(r.MeasureText(line, kBody), sum, 2.0f);
    const Picture pic = Shoot("mixed-scripts", [&](engine::Renderer& g) {
        g.DrawText(line, {20, 100}, kBody, Color::White());
    });
    // Retraces the pen from the x where the line was drawn. Each piece, with its trailing space,
    // gets a box as wide as its measured width, from 20 pixels below the baseline at y = 100 to 40
    // above it. A run that was dropped or drawn elsewhere leaves its box short of ink.
    float x = 20;
    for (const std::string& p : pieces) {
        const float w = r.MeasureText(p, kBody);
        EXPECT_GT(pic.InkIn(static_cast<int>(x), static_cast<int>(x + w), 80, 140), 40) << p;
        x += w;
    }
    // Every run stands on the same baseline: nothing below the descenders' reach.
    EXPECT_EQ(pic.InkIn(0, 900, 0, 100 - 16), 0);
    // Together with the check above, this confines all ink to y from 84 to 147.
    EXPECT_EQ(pic.InkIn(0, 900, 100 + 48, 200), 0);
}

TEST_F(FontChain, DevanagariIsShapedIntoConjuncts) {
    engine::Renderer& r = Open();
    // क्ष is one conjunct glyph; unshaped it would be क, a visible virama and ष side by side.
    EXPECT_LT(r.MeasureText("क्ष", kBody), r.MeasureText("क", kBody) + r.MeasureText("ष", kBody));
    const Picture pic = Shoot("devanagari", [&](engine::Renderer& g) {
        g.DrawText("हिन्दी भाषा: क्षति ३ दें। कि", {20, 100}, kBody, Color::White());
    });
    // The width check above draws nothing, so this makes sure that shaped text also reaches the
    // picture.
    EXPECT_GT(pic.InkIn(20, 560, 80, 140), 300);
}

}  // namespace
