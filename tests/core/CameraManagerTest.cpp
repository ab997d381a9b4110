/*
 * Steps the game frame by frame and checks how the camera shakes on hits, moves during an attack
 * and fits itself to the screen. The rig tests build a camera rig in a running game, while the
 * fight test goes through the board's damage animation and reads the shift on the board's canvas.
 * In both, cameraShakeOption 0 allows shaking and 1 turns it off, and it is set before the rig or
 * the fight starts. The screen-shape test needs no game and runs on the bare engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../combat/FightFixture.hpp"
#include "BareEngine.hpp"
#include "TestGame.hpp"
#include "core/AutomaticCanvasScaler.hpp"
#include "core/CameraManager.hpp"
#include "core/CameraResizer.hpp"
#include "core/SaveLoadManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/CameraNoise.hpp"
#include "engine/ui/Canvas.hpp"

using mb::CameraManager;
using mb::test::TestGame;

namespace {
class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the game is built so that it starts in English whatever the machine's own
        // language is.
        engine::Device::SetSystemLanguageOverride("english");
        game = std::make_unique<TestGame>();
        game->RunFrames(2);
    }
    void TearDown() override {
        // The game goes first, so it never runs without the language it was started in.
        game.reset();
        engine::Device::SetSystemLanguageOverride(std::nullopt);
    }
    // A rig in the running scene, past its first run, with the camera-shake setting given.
    CameraManager& Rig(int cameraShakeOption) {
        // Written before the rig is built, because its first run decides from this setting whether
        // the idle sway gets a profile.
        mb::SaveLoadManager::Get().settingsSaveData.cameraShakeOption = cameraShakeOption;
        engine::GameObject* rig = mb::BuildCameraRig();
        game->RunFrames(1);
        return *rig->GetComponent<CameraManager>();
    }
    static engine::CameraNoise& Noise(CameraManager& c) { return *c.virtualCameraNoise; }

    std::unique_ptr<TestGame> game;
};
}  // namespace

TEST_F(CameraManagerTest, ShakeOffKeepsTheCameraStillAndIgnoresHits) {
    CameraManager& camera = Rig(1);
    EXPECT_EQ(CameraManager::instance.get(), &camera);
    // With shaking off, the noise has no profile, yet the rig still remembers the original one, as
    // the next check shows.
    EXPECT_EQ(Noise(camera).profile, nullptr) << "no idle sway";
    ASSERT_NE(camera.originalShakeProfile, nullptr);
    const float amplitude = Noise(camera).amplitudeGain;
    camera.Shake(0.2f);
    // A key press is added to the hit so that neither of them may move the camera during the
    // twenty frames.
    engine::Input::QueueKey(engine::KeyCode::SPACE, true);
    for (int i = 0; i < 20; ++i) {
        game->RunFrames(1);
        EXPECT_EQ(Noise(camera).offset(), engine::Vec3{});
    }
    EXPECT_EQ(Noise(camera).amplitudeGain, amplitude);
}

// The second shake begins about 0.1 s into the first, which alone would end at 0.2 s. The gains
// must hold beyond that, until the second ends near 0.3 s.
TEST_F(CameraManagerTest, HitsHoldTheShakeUntilTheLastOneEndsThenEaseBack) {
    CameraManager& camera = Rig(0);
    EXPECT_EQ(Noise(camera).profile, camera.originalShakeProfile) << "the idle sway";
    const float restAmplitude = camera.originalShakeAmplitude;
    const float restFrequency = camera.originalShakeFrequency;
    camera.Shake(0.2f);
    EXPECT_EQ(Noise(camera).amplitudeGain, 1.2f);
    EXPECT_EQ(Noise(camera).frequencyGain, 2.0f);
    game->RunSeconds(0.1f);
    camera.Shake(0.2f);
    // Held while the second shake lasts (the targets are the shake's gains).
    for (int frame = 0; frame < 11; ++frame) {
        game->RunFrames(1);
        ASSERT_EQ(Noise(camera).amplitudeGain, 1.2f) << frame;
        ASSERT_EQ(Noise(camera).frequencyGain, 2.0f) << frame;
    }
    EXPECT_NE(Noise(camera).offset(), engine::Vec3{});
    // The target returning to rest marks the end of the last shake. The gain itself is still 1.2
    // at that point, so the next frame is the first step of easing.
    ASSERT_TRUE(game->RunUntil([&] { return camera.targetAmplitude == restAmplitude; }, 5));
    const float dt = TestGame::kStep;
    game->RunFrames(1);
    // Each frame covers 3 x frame time of the remaining gap, starting from the shake's gain.
    EXPECT_FLOAT_EQ(Noise(camera).amplitudeGain, engine::mathf::Lerp(1.2f, restAmplitude, 3 * dt));
    EXPECT_FLOAT_EQ(Noise(camera).frequencyGain, engine::mathf::Lerp(2.0f, restFrequency, 3 * dt));
    // Over 3 s this leaves roughly e^-9 of the gap, about 0.0001, well within the tolerance of
    // 0.01.
    game->RunSeconds(3);
    EXPECT_NEAR(Noise(camera).amplitudeGain, restAmplitude, 0.01f);
}

TEST_F(CameraManagerTest, TheAttackMoveEasesTowardTheBoardAndBack) {
    CameraManager& camera = Rig(0);
    const engine::Vec3 idle = camera.transform().position();
    camera.StartAttackAnimation();
    game->RunFrames(1);
    // The move aims 5 units along z and covers 6 x frame time of the way in its first frame. Being
    // an easing move it only nears its end, hence the tolerance in the later checks.
    EXPECT_FLOAT_EQ(camera.transform().position().z, idle.z + 5 * (3 * TestGame::kStep * 2));
    game->RunSeconds(3);
    EXPECT_NEAR(camera.transform().position().z, idle.z + 5, 0.01f);
    camera.CancelAttackAnimation();
    game->RunSeconds(5);
    EXPECT_NEAR(camera.transform().position().z, idle.z, 0.01f);
}

// A fight: the damage flash shakes what the board draws, only when the setting allows it.
class CameraFightTest : public mb::test::FightFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CameraFightTest, TheDamageFlashShakesTheBoardWhenAllowed) {
    const bool allowed = GetParam() == 0;
    mb::SaveLoadManager::Get().settingsSaveData.cameraShakeOption = GetParam();
    SetUpRun(std::vector<std::string>(10, "Slash"));
    StartFight();
    ASSERT_NE(CameraManager::instance, nullptr);
    // The canvas sits on the board's parent, and its CameraShift is what moves the drawn board.
    const engine::Canvas* board =
        mb::BoardManager::instance->gameObject().parent()->GetComponent<engine::Canvas>();
    mb::BoardManager::instance->PlayTakeDamageAnimation();
    bool moved = false;
    // The shift may pass through zero on some frame, so when shaking is allowed one moved frame is
    // enough. When it is off, every frame must stay at zero.
    for (int frame = 0; frame < 12; ++frame) {
        game->RunFrames(1);
        moved = moved || board->CameraShift() != engine::Vec2{};
        if (!allowed) ASSERT_EQ(board->CameraShift(), engine::Vec2{}) << frame;
    }
    EXPECT_EQ(moved, allowed);
    // Twelve frames in, the gain is still 1.2, the same value a direct Shake sets.
    if (allowed) EXPECT_EQ(CameraManager::instance->virtualCameraNoise->amplitudeGain, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(ShakeSetting, CameraFightTest, ::testing::Values(0, 1));

// The pairs one pixel apart pin the limits. 2160x1080 is exactly 2:1 and matches height, while
// 2159 doesn't; 1620x1080 is exactly 3:2 and gets a field of view of 50, while 1621 gets 60.
TEST(ScreenAdaptation, FieldOfViewAndInterfaceMatchFollowTheAspectRatio) {
    struct Case {
        int width, height;
        float fieldOfView;
        float match;
    };
    const std::vector<Case> cases = {
        {2340, 1080, 60, 1}, {1920, 1080, 60, 0}, {2160, 1080, 60, 1}, {2159, 1080, 60, 0},
        {1024, 768, 50, 0},  {1620, 1080, 50, 0}, {1621, 1080, 60, 0}, {1080, 1920, 50, 0},
    };
    mb::test::StartBareEngine();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size has to be set before the components are added, because the scaler reads it as
        // soon as it is attached.
        engine::Canvas::SetScreenSize({static_cast<float>(c.width), static_cast<float>(c.height)});
        engine::GameObject* view = engine::GameObject::Create("View");
        view->AddComponent<engine::Camera>()->fieldOfView = 60;
        view->AddComponent<mb::CameraResizer>();
        auto* canvas = view->AddComponent<engine::Canvas>();
        // 0.5 is none of the expected results, so a 0 or 1 afterwards must have come from the
        // scaler. It is checked before any frame has run; the field of view is checked after one.
        canvas->matchWidthOrHeight = 0.5f;
        view->AddComponent<mb::AutomaticCanvasScaler>();
        EXPECT_EQ(canvas->matchWidthOrHeight, c.match);
        engine::Runtime::Get().Frame(TestGame::kStep);
        EXPECT_EQ(view->GetComponent<engine::Camera>()->fieldOfView, c.fieldOfView);
        EXPECT_EQ(view->GetComponent<mb::AutomaticCanvasScaler>(), nullptr) << "the scaler leaves";
        engine::Destroy(view);
        engine::Runtime::Get().Frame(TestGame::kStep);
    }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    engine::Canvas::SetScreenSize({1280, 720});
    mb::test::StopBareEngine();
}
