// The icon set as the game finds and draws it: every template's picture resolves, every SVG keeps
// to what the backend's rasteriser draws, and every one comes out with pixels at two sizes.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "TempDir.hpp"
#include "core/IconArt.hpp"
#include "engine/Backend.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "relics/Relic.hpp"
#include "run/IconSet.hpp"
#include "statuses/StatusTemplates.hpp"

namespace mb {
namespace {

// Checks the shipped icons in three steps: the lookup finds them, their SVG source stays within a
// known subset, and drawing them leaves visible pixels. Each test runs against the real content
// folder on a bare engine, and the fixture puts back the previous folder afterwards. The drawing
// test opens a backend of its own, lays the icons out in a grid, saves each frame as a PNG and
// counts pixels through Shot and ReadShot. Content folder, resource cache and the relic and status
// tables are global, so set-up and tear-down have to stay paired.
class IconContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        // The cache is emptied after the folder changes, so that nothing loaded from the earlier
        // folder is handed out here.
        engine::Resources::UnloadAll();
        test::StartBareEngine();
    }
    void TearDown() override {
        // The static tables outlive a test, so they are emptied while the engine that their
        // objects belong to is still running.
        Relic::relicDictionary.clear();
        Relic::availableRelics.clear();
        StatusTemplates::Clear();
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }
    std::string previousContent;
};

TEST_F(IconContentTest, EveryIconTheGameLooksUpHasAPicture) {
    const std::vector<IconArt::Expected> set = IconSet::All();
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // missing names.
    EXPECT_EQ(IconArt::Missing(set), std::vector<std::string>{});
    // A folder with no expected names would have nothing missing and pass the check above without
    // testing anything.
    for (const IconArt::Expected& folder : set)
        EXPECT_FALSE(folder.names.empty()) << folder.folder;
}

TEST_F(IconContentTest, StatusAndRelicTemplatesShowThePictureNotTheirLetters) {
    for (const engine::GameObject* status : StatusTemplates::LoadAll()) {
        const engine::GameObject* icon = status->Find("Icon");
        ASSERT_NE(icon, nullptr) << status->name;
        const engine::Image* image = icon->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->HasFile()) << status->name;
        EXPECT_EQ(image->color, engine::Color::White())
            << status->name << ": a tint would recolour the picture";
    }
    ASSERT_NO_THROW(Relic::InitializeDictionary());
    ASSERT_FALSE(Relic::relicDictionary.empty());
    for (const auto& [type, relic] : Relic::relicDictionary) {
        const engine::Image* image = relic->sprite.get();
        EXPECT_TRUE(image && image->sprite && image->sprite->HasFile()) << relicTypeNames.MemberName(type);
    }
}

TEST_F(IconContentTest, SvgsUseOnlyWhatTheRasteriserDraws) {
    // It draws nothing for use and text, draws a clip path's shape as if visible, and has no
    // masks or filters; its radial gradients need user-space units.
    const std::regex unsupported(R"(<\s*(use|text|clipPath|mask|filter)\b)");
    // Matches one whole opening tag, up to its closing bracket, even when its attributes run over
    // several lines.
    const std::regex radial(R"(<\s*radialGradient\b[^>]*>)");
    const std::vector<engine::AssetFile> files = engine::Resources::List("Icons", ".svg");
    // Without a lower bound an empty listing would skip the loop and pass.
    ASSERT_GE(files.size(), 230u);
    for (const engine::AssetFile& file : files) {
        const std::string text = file.ReadText();
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, unsupported))
            << file.path << " uses <" << found[1] << ">";
        // Each gradient tag is checked by itself. The attribute must be written out, because SVG
        // takes objectBoundingBox units when it is left off.
        for (std::sregex_iterator it(text.begin(), text.end(), radial), end; it != end; ++it)
            EXPECT_NE(it->str().find("gradientUnits=\"userSpaceOnUse\""), std::string::npos) << file.path;
    }
}

// Pixels of one screenshot, top row first, as read back from its PNG.
struct Shot {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;
    // Counts the pixels in a square that are not the background. The square is given from its
    // lower left corner with y upwards, while the rows are stored from the top, hence the flip: in
    // a 720-pixel-high shot y = 0 reads row 719. The mask drops alpha, so only the colour is
    // compared. The square must lie inside the picture, as nothing is clipped.
    int Differing(int left, int bottom, int side, Uint32 background) const {
        int n = 0;
        for (int y = bottom; y < bottom + side; ++y)
            for (int x = left; x < left + side; ++x)
                n += (pixels[static_cast<size_t>(height - 1 - y) * width + x] & 0xffffffu) != background;
        return n;
    }
};

// Returns an empty shot of width 0 when loading or converting fails, which the caller catches by
// checking the width before it counts pixels.
Shot ReadShot(const std::string& path) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return shot;
    // Conversion gives one known pixel layout whatever the PNG holds, which the colour mask relies
    // on. It makes a new surface, so both have to be freed.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return shot;
    shot.width = argb->w;
    shot.height = argb->h;
    // Copied row by row because the pitch is in bytes and may include padding after the last
    // pixel.
    for (int row = 0; row < argb->h; ++row) {
        const auto* line =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        shot.pixels.insert(shot.pixels.end(), line, line + argb->w);
    }
    SDL_FreeSurface(argb);
    return shot;
}

TEST_F(IconContentTest, EverySvgRasterisesWithPixelsAtFortyAndAHundredTwentyPixels) {
    const std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
    engine::BackendConfig config;
    config.width = 1280;
    config.height = 720;
    config.audio = false;
    config.softwareRenderer = true;
    std::string error;
    ASSERT_TRUE(backend->Open(config, error)) << error;
    const test::TempDir dir;
    std::vector<engine::SpritePtr> sprites;
    for (const engine::AssetFile& file : engine::Resources::List("Icons", ".svg")) {
        engine::SpritePtr sprite = engine::Resources::LoadSprite(file.path);
        // The vector flag is required too, so a sprite that did not load as vector art fails here.
        ASSERT_TRUE(sprite && sprite->vector) << file.path;
        sprites.push_back(std::move(sprite));
    }
    const engine::Color background = engine::Color::Hex(0x202020);
    int shots = 0;
    for (const int side : {40, 120}) {
        // Eight pixels separate neighbouring icons. Side 40 gives cells of 48, so 26 columns by 15
        // rows and 390 icons a frame; side 120 gives cells of 128, so 10 by 5 and 50 a frame. A
        // set of 230 icons then takes one frame and five.
        const int cell = side + 8;
        const int columns = config.width / cell, perFrame = columns * (config.height / cell);
        for (size_t first = 0; first < sprites.size(); first += static_cast<size_t>(perFrame)) {
            const size_t last = std::min(sprites.size(), first + static_cast<size_t>(perFrame));
            engine::Renderer& r = backend->renderer();
            r.BeginFrame(background);
            for (size_t i = first; i < last; ++i) {
                // The place within this frame, counted from 0. With 26 columns, place 27 is column
                // 1, row 1, and its box starts at (48, 48).
                const int at = static_cast<int>(i - first);
                const engine::Rect box{static_cast<float>(at % columns * cell),
                                       static_cast<float>(at / columns * cell), static_cast<float>(side),
                                       static_cast<float>(side)};
                r.DrawSprite(*sprites[i], box, engine::Color::White());
            }
            r.EndFrame();
            backend->Present();
            const std::string path = dir.File("shot" + std::to_string(++shots) + ".png");
            ASSERT_TRUE(r.SaveScreenshot(path));
            const Shot shot = ReadShot(path);
            ASSERT_EQ(shot.width, config.width);
            // Uses the same place and cell sums as the drawing loop; the two must change together,
            // or an icon is measured in its neighbour's box. The limit is 160 of 1600 pixels at
            // side 40 and 1440 of 14400 at side 120.
            for (size_t i = first; i < last; ++i) {
                const int at = static_cast<int>(i - first);
                // A tenth of the box at least: an icon is a bold silhouette, not a speck.
                EXPECT_GE(shot.Differing(at % columns * cell, at / columns * cell, side, 0x202020u),
                          side * side / 10)
                    << sprites[i]->filePath << " at " << side << " px";
            }
        }
    }
    backend->Close();
}

}  // namespace
}  // namespace mb
