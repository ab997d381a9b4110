// The player's scene drawn by the SDL renderer under the offscreen driver at 1280x720: the
// picture is kept for a look, and a few of its pixels are checked where the layout puts them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PlayerFixture.hpp"
#include "engine/Application.hpp"
#include "engine/Backend.hpp"
#include "engine/ui/Canvas.hpp"

namespace mb::test {
namespace {

// Runs the player fixture with a real renderer attached, so that pictures can be saved and read
// back.
class PlayerSceneTest : public PlayerFixture {
protected:
    void SetUp() override {
        // The last argument of 0 keeps a driver already chosen in the environment. SDL reads these
        // variables when it starts, so they must be set before Open.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayerFixture::SetUp();
        engine::BackendConfig config;
        config.audio = false;
        config.softwareRenderer = true;
        std::string error;
        // A failure here skips the rest of the set-up and the test body, but TearDown still runs.
        ASSERT_TRUE(backend->Open(config, error)) << error;
        engine::Application::WireFrame(*backend);
    }
    void TearDown() override {
        // The frame is unhooked first so that nothing calls into the backend during the teardown.
        // The backend closes last, after the fixture has let go of its scene.
        engine::Application::UnwireFrame();
        PlayerFixture::TearDown();
        backend->Close();
    }
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Runtime::Get().Frame(1.0f / 60);
            backend->Present();
        }
    }
    // The colour of one pixel of a saved picture, y from the top.
    static SDL_Color PixelAt(const std::string& path, int x, int y) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Color out{0, 0, 0, 0};
        // An unreadable file gives transparent black, so callers assert that the screenshot was
        // saved before they look at a pixel. The coordinates must lie inside the picture.
        if (!loaded) return out;
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine. Rows are stepped
        // by pitch, which may be larger than four bytes per pixel.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        out = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
        SDL_FreeSurface(rgba);
        return out;
    }

    std::unique_ptr<engine::Backend> backend = engine::CreateSdlBackend();
};

TEST_F(PlayerSceneTest, FightLayoutIsReadableAt1280x720) {
    saves->gameData.currentHp = 52;
    saves->gameData.gold = 137;
    saves->gameData.relicDataList = {{static_cast<int>(Relic::Type::COGWHEEL), 0},
                                     {static_cast<int>(Relic::Type::NAZAR), 2},
                                     {static_cast<int>(Relic::Type::CHERRY), 0},
                                     {static_cast<int>(Relic::Type::KATANA), 3}};
    saves->gameData.curseDataList = {{static_cast<int>(Curse::Type::WEARY), 2}};
    PlayerManager& player = LoadPlayer();
    player.GainArmor(12);
    player.GainOverheal(4);
    player.ApplyBuffDebuff(BuffDebuffType::FEEBLE, 2);
    player.ApplyBuffDebuff(BuffDebuffType::THORN, 3);
    player.ApplyBuffDebuff(BuffDebuffType::POWER, 2);
    // Index 3 is KATANA, because relics are restored in the order of the save.
    player.relics[3]->name = "Katana";
    player.relics[3]->description = "Every fourth attack card in a turn gives you 1 Power.";
    player.hoveredRelic = player.relics[3];
    // The button stays down while drawing, since the zoom panel closes on release.
    engine::Input::QueueButton(0, true);
    // Forty frames let the layout settle. The floating text and the proc effect start afterwards
    // and get only six, so the picture catches them under way.
    Draw(40);
    const engine::Vec3 at = player.transform().position();
    player.ShowFloatingStatusText("+2 Power", true, {at.x, at.y + 260, 0});
    player.StartProcEffect(nullptr, player.relics[1]->transform().position());
    Draw(6);
    const std::string path = "/tmp/player_scene.png";
    ASSERT_TRUE(backend->renderer().SaveScreenshot(path));

    EXPECT_TRUE(player.zoomedRelicPanel->activeSelf());
    // The health bar's fill lies under the figure, on the left third.
    const SDL_Color fill = PixelAt(path, 220, 720 - 254);
    EXPECT_GT(fill.r + fill.g + fill.b, 3 * 0x30) << "health fill at the bar's left";
    // The 52 saved health and 4 overheal are shown together as 56, over a maximum of 70 plus 8
    // from CHERRY.
    EXPECT_EQ(player.healthBarText->text, "56 / 78");
    EXPECT_EQ(player.goldText->text, "137");
}

TEST_F(PlayerSceneTest, RevivalPanelCoversTheScreen) {
    PlayerManager& player = LoadPlayer();
    player.OpenDeathPopup(40);
    // A second and a half is enough for the panel to fade in fully and well short of the
    // countdown's end, so it is still open in the picture.
    Draw(90);
    const std::string path = "/tmp/player_scene_revival.png";
    ASSERT_TRUE(backend->renderer().SaveScreenshot(path));
    EXPECT_EQ(player.resurrectionPanel->alpha, 1);
    const SDL_Color corner = PixelAt(path, 20, 20);
    EXPECT_LT(corner.r, 40);
}

}  // namespace
}  // namespace mb::test
