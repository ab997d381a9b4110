// The enemies' figures as the screen draws them: every kind's figure comes out on the offscreen
// SDL backend (MARROWBECK_SCREENSHOT_DIR keeps the gallery for a person to look at), and a figure
// takes its pose from its skeleton when it is drawn, and only then.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BareEngine.hpp"
#include "TempDir.hpp"
#include "combat/Shapes.hpp"
#include "enemies/Enemy.hpp"
#include "enemies/EnemyFigure.hpp"
#include "enemies/EnemyTemplate.hpp"
#include "engine/Backend.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiSystem.hpp"

namespace mb {
namespace {

constexpr int kWidth = 1920, kHeight = 1080, kColumns = 10;
constexpr float kScale = 0.5f;
constexpr engine::Color kGround = engine::Color::Hex(0x16151c);

class EnemyFigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousContent = engine::Paths::ContentDir();
        engine::Paths::SetContentDir(MARROWBECK_CONTENT_DIR);
        engine::Resources::UnloadAll();
        test::StartBareEngine();
        config.width = kWidth;
        config.height = kHeight;
        config.audio = false;
        config.softwareRenderer = true;
        std::string error;
        ASSERT_TRUE(backend->Open(config, error)) << error;
        engine::Canvas::SetScreenSize({kWidth, kHeight});
        root = engine::GameObject::Create("Gallery");
        root->AddComponent<engine::Canvas>();
        // Twice the screen, drawn at half size.
        rows = shapes::Node("Rows", root, {0.5f, 0.5f}, {0, 0}, {2 * kWidth, 2 * kHeight});
        rows->transform.localScale = {kScale, kScale, 1};
    }
    void TearDown() override {
        backend->Close();
        test::StopBareEngine();
        engine::Paths::SetContentDir(previousContent);
        engine::Resources::UnloadAll();
    }

    // Draws the canvas once and reads it back, rows from the bottom.
    std::vector<Uint32> Draw(const std::string& path) {
        engine::Renderer& r = backend->renderer();
        r.BeginFrame(kGround);
        engine::UiSystem::Draw(r);
        r.EndFrame();
        backend->Present();
        std::vector<Uint32> pixels;
        if (!r.SaveScreenshot(path)) return pixels;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return pixels;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        for (int row = argb->h; row-- > 0;) {
            const auto* line =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
            pixels.insert(pixels.end(), line, line + argb->w);
        }
        SDL_FreeSurface(argb);
        return pixels;
    }

    std::string previousContent;
    const std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
    engine::BackendConfig config;
    engine::GameObject* root = nullptr;
    engine::GameObject* rows = nullptr;
};

TEST_F(EnemyFigureTest, EveryKindDrawsAFigureThatStandsOutOfTheGround) {
    std::vector<std::string> names;
    for (const engine::AssetFile& file : engine::Resources::List("Enemies", ".json"))
        names.push_back(file.name);
    ASSERT_FALSE(names.empty());
    // Each enemy's box is 360x420 around its position, its figure standing out above it: ten
    // columns from the top left.
    const auto centre = [](size_t i) {
        return engine::Vec2{180 + 360.0f * static_cast<float>(i % kColumns),
                            2160 - 360 - 420.0f * static_cast<float>(i / kColumns)};
    };
    for (size_t i = 0; i < names.size(); ++i)
        EnemyTemplate::Get(names[i])->Create(rows, centre(i));
    const test::TempDir dir;
    const char* keep = std::getenv("MARROWBECK_SCREENSHOT_DIR");
    const std::vector<Uint32> pixels =
        Draw(keep ? (std::filesystem::path(keep) / "enemy-figures.png").string() : dir.File("figures.png"));
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight));
    const Uint32 ground = 0x16151cu;
    for (size_t i = 0; i < names.size(); ++i) {
        // On screen at half size; the figure's middle stands above the box's centre.
        const int x0 = static_cast<int>(centre(i).x * kScale), y0 = static_cast<int>(centre(i).y * kScale);
        int differing = 0;
        for (int y = y0 + 10; y < y0 + 120; ++y)
            for (int x = x0 - 50; x < x0 + 50; ++x)
                differing += (pixels[static_cast<size_t>(y * kWidth + x)] & 0xffffffu) != ground;
        EXPECT_GE(differing, 100 * 110 / 20) << names[i];
    }
}

TEST_F(EnemyFigureTest, AFigureTakesItsPoseFromTheSkeletonWhenDrawn) {
    Enemy& enemy = EnemyTemplate::Get("Cultist")->Create(rows, {400, 400});
    engine::GameObject* figureObject = enemy.gameObject().Find("Figure");
    ASSERT_NE(figureObject, nullptr);
    auto* figure = figureObject->GetComponent<EnemyFigure>();
    engine::Skeleton* bones = enemy.skeletalAnimation.get();
    ASSERT_TRUE(figure && bones);
    engine::GameObject* body = figure->body.get();
    const test::TempDir dir;

    struct Case {
        const char* animation;
        float seconds;
        engine::Vec2 offset;
        float alpha;
    };
    // Attack and Cast peak half-way through; Death has sunk and faded by its end.
    for (const Case& c :
         {Case{"Attack", 0.15f, {-EnemyFigure::LUNGE, 0}, 1}, Case{"Cast", 0.25f, {0, EnemyFigure::HOP}, 1},
          Case{"Death", 0.6f, {0, -EnemyFigure::SINK}, 0}}) {
        body->transform.localPosition = {};
        bones->SetAnimation(0, c.animation, false);
        bones->Update(c.seconds);
        // Nothing drawn, nothing posed: a headless run pays nothing for the figures.
        EXPECT_EQ(body->transform.localPosition, engine::Vec3{}) << c.animation;
        Draw(dir.File("pose.png"));
        EXPECT_NEAR(body->transform.localPosition.x, c.offset.x, 0.01f) << c.animation;
        EXPECT_NEAR(body->transform.localPosition.y, c.offset.y, 0.01f) << c.animation;
        ASSERT_FALSE(figure->parts.empty());
        EXPECT_NEAR(figure->parts.front().image->color.a, c.alpha, 0.01f) << c.animation;
    }
}

TEST_F(EnemyFigureTest, ALostPointOfHealthFlashesTheFigureWhite) {
    Enemy& enemy = EnemyTemplate::Get("Cultist")->Create(rows, {400, 400});
    auto* figure = enemy.gameObject().Find("Figure")->GetComponent<EnemyFigure>();
    enemy.currentHealth = 20;
    const test::TempDir dir;
    Draw(dir.File("before.png"));
    const engine::Color before = figure->parts.front().image->color;
    enemy.currentHealth = 19;
    Draw(dir.File("after.png"));
    const engine::Color after = figure->parts.front().image->color;
    EXPECT_GT(after.r + after.g + after.b, before.r + before.g + before.b + 1.0f);
}

}  // namespace
}  // namespace mb
