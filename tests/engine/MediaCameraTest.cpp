#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/CameraNoise.hpp"

using namespace engine;

namespace {

class MediaCameraTest : public EngineTest {
protected:
    void TearDown() override {
        Camera::SetScreenSize({1280, 720});
        EngineTest::TearDown();
    }
};

TEST_F(MediaCameraTest, WorldToScreenAndBackAgree) {
    struct Case {
        Vec2 screen;
        float size;
        Vec3 cameraAt;
    };
    const Case cases[] = {
        {{1280, 720}, 5, {0, 0, -10}}, {{1920, 1080}, 2.5f, {3, -4, -10}}, {{720, 1280}, 8, {-1, 1, 0}}};
    for (const Case& c : cases) {
        Camera::SetScreenSize(c.screen);
        GameObject* go = GameObject::Create("Camera");
        go->transform.localPosition = c.cameraAt;
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = c.size;
        EXPECT_EQ(cam->pixelWidth(), static_cast<int>(c.screen.x));
        EXPECT_EQ(cam->pixelHeight(), static_cast<int>(c.screen.y));

        // The camera's position is the screen's centre; orthographicSize world units reach the top.
        const Vec3 centre = cam->WorldToScreenPoint({c.cameraAt.x, c.cameraAt.y, 0});
        EXPECT_FLOAT_EQ(centre.x, c.screen.x / 2);
        EXPECT_FLOAT_EQ(centre.y, c.screen.y / 2);
        EXPECT_FLOAT_EQ(centre.z, -c.cameraAt.z);
        EXPECT_NEAR(cam->WorldToScreenPoint({c.cameraAt.x, c.cameraAt.y + c.size, 0}).y, c.screen.y, 1e-3);

        for (const Vec3 p : {Vec3{1.5f, -2.25f, 0}, Vec3{-7, 3, 4}, Vec3{0.1f, 0.2f, 0}}) {
            const Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-4);
            EXPECT_NEAR(back.y, p.y, 1e-4);
            EXPECT_NEAR(back.z, p.z, 1e-4);
        }
        Destroy(go);
        RunFrames(1);
    }
}

TEST_F(MediaCameraTest, MainIsTheFirstActiveCameraTaggedMain) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* side = GameObject::Create("Side")->AddComponent<Camera>();
    side->isMain = false;
    Camera* first = GameObject::Create("First")->AddComponent<Camera>();
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    Destroy(&second->gameObject());
    RunFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(MediaCameraTest, NoiseShiftsTheViewDeterministicallyOnScaledTime) {
    GameObject* go = GameObject::Create("Camera");
    Camera* cam = go->AddComponent<Camera>();
    CameraNoise* noise = go->AddComponent<CameraNoise>();
    auto profile = std::make_shared<NoiseProfile>();
    profile->x = {{2, 0.5f, 0}};
    profile->y = {{1, 1, std::numbers::pi_v<float> / 2}};
    noise->amplitudeGain = 2;
    noise->frequencyGain = 0.5f;

    RunFrames(6);
    EXPECT_EQ(cam->viewPosition(), Vec3{});  // no profile: no shake
    noise->profile = profile;
    RunFrames(6);  // the noise's own clock: 12 frames x 0.5 = 0.1 s
    const double t = 0.1;
    const Vec3 expected{static_cast<float>(2 * 0.5 * std::sin(2 * std::numbers::pi * 2 * t)),
                        static_cast<float>(2 * std::sin(2 * std::numbers::pi * t + std::numbers::pi / 2)), 0};
    EXPECT_NEAR(noise->offset().x, expected.x, 1e-5);
    EXPECT_NEAR(noise->offset().y, expected.y, 1e-5);
    const Vec3 screen = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(screen.x, 640 - expected.x * cam->pixelsPerUnit(), 1e-3);

    Time::timeScale = 0;
    const Vec3 held = noise->offset();
    RunFrames(10);
    EXPECT_EQ(noise->offset(), held);
    noise->profile = nullptr;
    EXPECT_EQ(cam->viewPosition(), Vec3{});
}

TEST_F(MediaCameraTest, ProfileReadsFromJsonAndNamesBadFields) {
    const auto p =
        NoiseProfile::Parse(*ParseJson(R"({"x":[{"frequency":8,"amplitude":0.1}],"y":[]})"), "Shake.json");
    ASSERT_EQ(p->x.size(), 1u);
    EXPECT_FLOAT_EQ(p->x[0].frequency, 8);
    EXPECT_FLOAT_EQ(p->x[0].phase, 0);
    try {
        NoiseProfile::Parse(*ParseJson(R"({"y":[{"frequency":"fast","amplitude":1}]})"), "Shake.json");
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_STREQ(e.what(), "Shake.json: y[0].frequency: expected a number");
    }
}

}  // namespace
