/*
 * Runs small interface effects on the bare engine and compares them, frame by frame, with values
 * worked out in the tests. The tests cover the pulse and title tint, a button that follows an
 * object on screen, particles drawn to a point, and a screenshot key. Time moves only when Frames
 * is called, in steps of 1/60 s, so the moment of each check is known. Input and device state are
 * shared by the whole process and are reset after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BareEngine.hpp"
#include "TempDir.hpp"
#include "core/HiResScreenShots.hpp"
#include "core/MenuButtonHop.hpp"
#include "core/ParticleAttractor.hpp"
#include "core/PulseEffect.hpp"
#include "core/TitleColorChanger.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Runtime.hpp"
#include "engine/Time.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

using engine::GameObject;
using engine::Vec3;

namespace {
constexpr float kStep = 1.0f / 60;

class InterfaceEffects : public ::testing::Test {
protected:
    void SetUp() override { mb::test::StartBareEngine(); }
    void TearDown() override {
        engine::Device::Reset();
        engine::Input::Reset();
        mb::test::StopBareEngine();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::Get().Frame(kStep);
    }
};

// A life of 10 s is far longer than the test runs, so a remaining life of 0 can only come from the
// attractor.
engine::Particle At(Vec3 position, Vec3 velocity) {
    engine::Particle p;
    p.position = position;
    p.velocity = velocity;
    p.remainingLifetime = p.startLifetime = 10;
    p.size = 1;
    return p;
}
}  // namespace

TEST_F(InterfaceEffects, PulseAndTitleTintFollowTheTriangleWave) {
    auto* still = GameObject::Create("Still")->AddComponent<mb::PulseEffect>();
    // With no amount, the scale must stay exactly at one.
    still->amount = 0;
    auto* pulse = GameObject::Create("Pulse")->AddComponent<mb::PulseEffect>();
    pulse->speed = 2;
    pulse->amount = 0.25f;
    GameObject* titleObject = GameObject::Create("Title");
    titleObject->AddComponent<engine::RectTransform>();
    auto* tint = titleObject->AddComponent<mb::TitleColorChanger>();
    tint->graphic = engine::Ref<engine::Text>(titleObject->AddComponent<engine::Text>());
    // 200 frames are about 3.3 s, enough for a full tint cycle of 2.4 s and some thirteen pulses.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        const float t = engine::Time::time;
        ASSERT_EQ(still->transform().localScale, Vec3::One());
        // Up to 1.25 by t = 0.125 s, back to 1 by 0.25 s, and again.
        const float cycle = std::fmod(t * 2, 0.5f);
        const float s = 1 + (cycle < 0.25f ? cycle : 0.5f - cycle);
        ASSERT_NEAR(pulse->transform().localScale.x, s, 1e-4f) << t;
        ASSERT_EQ(pulse->transform().localScale.z, pulse->transform().localScale.x);
        // White to (1, 0.6, 0.6) by 1.2 s, back to white by 2.4 s.
        const float tintCycle = std::fmod(t / 3, 0.8f);
        const float p = tintCycle < 0.4f ? tintCycle : 0.8f - tintCycle;
        const engine::Color c = tint->graphic->color;
        ASSERT_NEAR(c.g, 1 - p, 1e-4f) << t;
        ASSERT_EQ(c.r, 1);
        ASSERT_EQ(c.b, c.g);
        ASSERT_EQ(c.a, 1);
    }
}

TEST_F(InterfaceEffects, HopKeepsItsStartDistanceFromTheTargetOnScreen) {
    GameObject* cameraObject = GameObject::Create("Camera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* target = GameObject::Create("Chest");
    target->transform.SetPosition({1, 0, 0});
    GameObject* button = GameObject::Create("Button");
    button->transform.SetPosition({900, 300, 0});
    auto* hop = button->AddComponent<mb::MenuButtonHop>();
    hop->targetObj = engine::Ref<GameObject>(target);
    // The first frame fixes the offset: the button's position less the target's point on screen.
    Frames(1);
    const Vec3 start = camera->WorldToScreenPoint(target->transform.position());
    EXPECT_EQ(hop->offset, Vec3(900, 300, 0) - start);
    // Target and camera are moved in separate frames, because either one changes where the target
    // appears and the button has to follow both.
    target->transform.SetPosition({2, -1, 0});
    Frames(1);
    cameraObject->transform.SetPosition({0.5f, 0.5f, 0});
    Frames(1);
    const Vec3 now = camera->WorldToScreenPoint(target->transform.position());
    EXPECT_EQ(button->transform.position(), hop->offset + now);
    // Shows that the point on screen did move; otherwise a button that never followed would pass
    // the check above.
    EXPECT_NE(now, start);
}

TEST_F(InterfaceEffects, AttractorWaitsHalfASecondThenPullsAndEndsWhatArrives) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* purse = GameObject::Create("Purse", canvas);
    auto* point = purse->AddComponent<engine::RectTransform>();
    GameObject* effect = GameObject::Create("Coins");
    auto* system = effect->AddComponent<engine::ParticleSystem>();
    // Neither starting by itself nor emitting, the system holds just the two particles placed
    // below.
    system->playOnAwake = false;
    system->emissionRate = 0;
    system->maxParticles = 8;
    auto* attractor = effect->AddComponent<mb::ParticleAttractor>();
    attractor->particleSystems = engine::Ref<engine::ParticleSystem>(system);
    attractor->suctionPoint = engine::Ref<engine::RectTransform>(point);
    // Run before the point is read, so that the canvas has its layout and the attractor's wait has
    // begun.
    Frames(2);
    const Vec3 suction = point->transform().position();
    const Vec3 drift{0, 10, 0};
    // The first particle is 50 units from the point (40 across, 30 up), within the reach of 100.
    // The second is 1000 away and has to be pulled. Both drift upward, so a change of velocity
    // shows.
    system->SetParticles({At(suction + Vec3{40, 30, 0}, drift), At(suction + Vec3{-1000, 0, 0}, drift)});

    Frames(25);  // 0.45 s since the first run
    EXPECT_FALSE(attractor->pulling);
    std::vector<engine::Particle> live;
    ASSERT_EQ(system->GetParticles(live), 2);
    EXPECT_EQ(live[1].velocity, drift) << "left alone before the pull";

    // Steps one frame at a time and stops on the first that pulls, so that the velocity check
    // below sees a single frame's change.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 10 && !attractor->pulling; ++i)
            Frames(1);
        return attractor->pulling;
    }());
    EXPECT_EQ(attractor->moveSpeed, 3000);
    system->GetParticles(live);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].remainingLifetime, 0) << "within 100 of the point: ends at once";
    // Toward the point by at most frame time x speed.
    const Vec3 toward = Vec3(1, 0, 0) * 3000;
    // 1/60 s x 3000 allows a change of 50 in one frame. The next check makes sure that the change
    // leads toward the point.
    EXPECT_NEAR((live[1].velocity - drift).Length(), kStep * 3000, 0.01f);
    EXPECT_LT((live[1].velocity - toward).Length(), (drift - toward).Length());
    Frames(1);
    // The particle whose life was set to 0 is dropped by the system on the following frame,
    // leaving one.
    EXPECT_EQ(system->particleCount(), 1);
}

TEST_F(InterfaceEffects, EachPressOfKWritesTheNextDoubleSizeScreenshot) {
    mb::test::TempDir dir;  // the screenshots folder is made in the working directory
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    // The bare engine is given its input step here; queued keys are taken up at the start of each
    // frame.
    engine::Runtime::Get().onFrameBegin = [] { engine::Input::BeginFrame(); };
    std::vector<std::pair<std::string, int>> shots;
    // Stands in for the real capture and reports success, so the test sees the path and scale
    // asked for without any picture being drawn.
    engine::Device::SetScreenshotHook([&](const std::string& path, int supersize) {
        shots.emplace_back(path, supersize);
        return true;
    });
    GameObject::Create("Dev")->AddComponent<mb::HiResScreenShots>();
    Frames(1);
    for (int press = 0; press < 2; ++press) {
        engine::Input::QueueKey(engine::KeyCode::K, true);
        Frames(1);
        // The release between the presses matters: a key that stays down would not count as
        // pressed a second time.
        engine::Input::QueueKey(engine::KeyCode::K, false);
        Frames(1);
    }
    const std::vector<std::pair<std::string, int>> expected = {{"screenshots/screenshot0.png", 2},
                                                               {"screenshots/screenshot1.png", 2}};
    EXPECT_EQ(shots, expected);
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder goes.
    std::filesystem::current_path(before);
}
