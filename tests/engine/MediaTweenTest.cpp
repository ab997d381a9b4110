#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/Skeleton.hpp"
#include "engine/media/Tween.hpp"

using namespace engine;

namespace {

class Holder : public Component {
    ENGINE_COMPONENT(Holder)
public:
    int updates = 0;
    void Update() override { ++updates; }
};

class MediaTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        holder = GameObject::Create("Holder")->AddComponent<Holder>();
    }
    // Records each value with the frame it came in.
    Tween::Update Record() {
        return [this](float v) { seen.push_back({Time::frameCount, v}); };
    }

    Holder* holder = nullptr;
    std::vector<std::pair<long long, float>> seen;
};

TEST_F(MediaTweenTest, ReachesItsEndValueOnTimeAndCompletesOnce) {
    int completed = 0;
    long long completedAt = -1;
    const TweenHandle t = Tween::Value(*holder, 0, 10, 0.5f, Record());
    t.OnComplete([&] {
        ++completed;
        completedAt = Time::frameCount;
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (std::pair<long long, float>{0, 0}));
    RunFrames(15);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(seen.back().second, 5, 1e-4);
    RunFrames(20);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedAt, 30);
    EXPECT_EQ(seen.back(), (std::pair<long long, float>{30, 10}));
    EXPECT_EQ(seen.size(), 31u);
}

TEST_F(MediaTweenTest, KillAndTheOwnersEndStopIt) {
    bool completed = false;
    const TweenHandle killed = Tween::Value(*holder, 0, 1, 1, Record());
    killed.OnComplete([&] { completed = true; });
    Holder* other = GameObject::Create("Other")->AddComponent<Holder>();
    const TweenHandle orphaned = Tween::Value(*other, 0, 1, 1, [](float) {});
    orphaned.OnComplete([&] { completed = true; });

    RunFrames(10);
    killed.Kill();
    Destroy(&other->gameObject());
    RunFrames(100);
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(orphaned.IsActive());
    EXPECT_FALSE(completed);
    killed.Kill();  // again: harmless
}

TEST_F(MediaTweenTest, ZeroLengthEndsAtOnceAndLateCompletionCallbacksRunAtOnce) {
    bool completed = false;
    const TweenHandle t = Tween::Value(*holder, 3, 7, 0, Record());
    EXPECT_EQ(seen, (std::vector<std::pair<long long, float>>{{0, 7}}));
    EXPECT_FALSE(t.IsActive());
    t.OnComplete([&] { completed = true; });
    EXPECT_TRUE(completed);
    TweenHandle().Kill();
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST_F(MediaTweenTest, TweensWithoutAnOwnerRunOnTheirOwn) {
    const TweenHandle t = Tween::Value(1, 0, 0.1f, Record(), Ease::IN_QUAD);
    RunFrames(3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(seen.back().second, 0.75f, 1e-5);  // half way, eased
    RunFrames(3);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(seen.back().second, 0);
}

TEST_F(MediaTweenTest, EasesRunFromZeroToOne) {
    for (const Ease e : {Ease::LINEAR, Ease::IN_QUAD, Ease::OUT_QUAD, Ease::IN_OUT_QUAD, Ease::IN_CUBIC,
                         Ease::OUT_CUBIC, Ease::IN_OUT_CUBIC, Ease::OUT_BACK}) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6);
        EXPECT_NEAR(Evaluate(e, 2), 1, 1e-6);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::IN_QUAD, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OUT_QUAD, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::IN_OUT_CUBIC, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OUT_BACK, 0.8f), 1);
}

TEST_F(MediaTweenTest, TimeScaleZeroFreezesAnimatorSkeletonAndTweenWhileUpdatesGoOn) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", AnimationClip{"Idle", 1, false, {}, {}});
    Animator* animator = holder->gameObject().AddComponent<Animator>(controller);
    auto data = std::make_shared<SkeletonData>();
    data->Add("Idle", 1);
    Skeleton* skeleton = holder->gameObject().AddComponent<Skeleton>(data);
    skeleton->SetAnimation(0, "Idle", false);
    Tween::Value(*holder, 0, 1, 1, Record());

    RunFrames(6);
    Time::timeScale = 0;
    RunFrames(30);
    EXPECT_EQ(holder->updates, 36);
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5);
    EXPECT_NEAR(skeleton->trackTime(), 0.1f, 1e-5);
    EXPECT_NEAR(seen.back().second, 0.1f, 1e-5);
    EXPECT_EQ(seen.back().first, 6);

    Time::timeScale = 1;
    RunFrames(6);
    EXPECT_NEAR(animator->stateTime(), 0.2f, 1e-5);
    EXPECT_NEAR(skeleton->trackTime(), 0.2f, 1e-5);
    EXPECT_NEAR(seen.back().second, 0.2f, 1e-5);
}

}  // namespace
