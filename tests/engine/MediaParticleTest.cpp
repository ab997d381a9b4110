#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/media/ParticleSystem.hpp"

using namespace engine;

namespace {

class MediaParticleTest : public EngineTest {
protected:
    ParticleSystem* Make(int seed = 1) {
        GameObject* go = GameObject::Create("Sparks");
        go->transform.localPosition = {2, 3, 0};
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetRandomSeed(seed);
        return ps;
    }
};

TEST_F(MediaParticleTest, CountFollowsEmissionLifetimeAndTheLimit) {
    ParticleSystem* ps = Make();
    ps->emissionRate = 20;
    ps->startLifetime = 0.49f;  // 29 frames and a bit: no death lands on a frame edge
    ps->maxParticles = 100;
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    RunFrames(15);                 // 0.25 s at 20 per second
    EXPECT_EQ(ps->particleCount(), 5);
    RunFrames(15);
    EXPECT_EQ(ps->particleCount(), 10);
    RunFrames(60);  // as many die as are born
    EXPECT_EQ(ps->particleCount(), 10);

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    RunFrames(31);  // the live ones run out
    EXPECT_EQ(ps->particleCount(), 0);

    ps->maxParticles = 4;
    ps->burstCount = 3;
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(MediaParticleTest, ParticlesRoundTripAndMoveUnderGravity) {
    ParticleSystem* ps = Make();
    ps->Stop();
    ps->maxParticles = 2;
    ps->gravity = {0, -10, 0};
    const std::vector<Particle> written = {
        {{1, 1, 0}, {2, 0, 0}, 1.0f, 2.0f, 0.5f, Color(1, 0, 0, 1)},
        {{0, 0, 0}, {0, 0, 0}, 0.0f, 1.0f, 0.1f, Color::White()},  // no life left: goes next step
        {{9, 9, 0}, {0, 0, 0}, 1.0f, 1.0f, 0.1f, Color::White()},  // beyond the limit
    };
    ps->SetParticles(written);
    std::vector<Particle> read;
    ASSERT_EQ(ps->GetParticles(read), 2);
    EXPECT_EQ(read[0].position, written[0].position);
    EXPECT_EQ(read[0].color, written[0].color);
    EXPECT_EQ(read[1].startLifetime, written[1].startLifetime);

    ps->Simulate(0.5f);
    ASSERT_EQ(ps->GetParticles(read), 1);
    EXPECT_FLOAT_EQ(read[0].remainingLifetime, 0.5f);
    EXPECT_FLOAT_EQ(read[0].velocity.y, -5);
    EXPECT_FLOAT_EQ(read[0].position.x, 2);
    EXPECT_FLOAT_EQ(read[0].position.y, -1.5f);
}

TEST_F(MediaParticleTest, EachSystemReplaysItsSeedAndLeavesTheSharedGeneratorAlone) {
    Random::InitState(77);
    const RandomState shared = Random::GetState();
    ParticleSystem* a = Make(5);
    ParticleSystem* b = Make(5);
    ParticleSystem* c = Make(6);
    for (ParticleSystem* ps : {a, b, c}) {
        ps->startSpeed = 3;
        ps->spreadDegrees = 90;
        ps->Emit(8);
    }
    RunFrames(10);
    std::vector<Particle> pa, pb, pc;
    a->GetParticles(pa);
    b->GetParticles(pb);
    c->GetParticles(pc);
    ASSERT_EQ(pa.size(), pb.size());
    bool differs = false;
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].velocity, pb[i].velocity);
        differs |= !(pa[i].velocity == pc[i].velocity);
        // Within 45 degrees of straight up, at the start speed.
        EXPECT_GE(pa[i].velocity.y, pa[i].velocity.x < 0 ? -pa[i].velocity.x : pa[i].velocity.x);
        EXPECT_NEAR(pa[i].velocity.Length(), 3, 1e-4);
        EXPECT_GT(pa[i].position.y, 3);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(Random::GetState(), shared);
}

TEST_F(MediaParticleTest, TimeScaleZeroHoldsTheSimulation) {
    ParticleSystem* ps = Make();
    RunFrames(30);
    const int count = ps->particleCount();
    std::vector<Particle> before, after;
    ps->GetParticles(before);
    Time::timeScale = 0;
    RunFrames(30);
    ps->GetParticles(after);
    ASSERT_EQ(ps->particleCount(), count);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].position, after[i].position);
}

}  // namespace
