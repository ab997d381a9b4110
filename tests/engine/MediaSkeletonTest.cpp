#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/media/Skeleton.hpp"

using namespace engine;

namespace {

class MediaSkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto data = std::make_shared<SkeletonData>();
        data->name = "Brute";
        data->Add("Idle", 1.0f, {{0.5f, "step"}});
        data->Add("Attack", 0.3f, {{0.3f, "attackConnect"}, {0, "windUp"}});
        data->Add("Hit", 0.2f);
        skeleton = GameObject::Create("Brute")->AddComponent<Skeleton>(data);
        skeleton->AddEventListener([this](const std::string& animation, const std::string& event) {
            heard.push_back(animation + ":" + event + "@" + std::to_string(Time::frameCount));
        });
        skeleton->AddCompleteListener([this](const std::string& animation) {
            heard.push_back(animation + " done@" + std::to_string(Time::frameCount));
        });
    }

    Skeleton* skeleton = nullptr;
    std::vector<std::string> heard;
};

TEST_F(MediaSkeletonTest, EventsReachEveryListenerAtTheirTime) {
    std::vector<std::string> second;
    skeleton->AddEventListener(
        [&](const std::string&, const std::string& event) { second.push_back(event); });
    skeleton->SetAnimation(0, "Attack", false);
    RunFrames(17);
    EXPECT_EQ(heard, std::vector<std::string>{"Attack:windUp@1"});
    RunFrames(1);  // 0.3 s at 60 fps
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Attack:windUp@1", "Attack:attackConnect@18", "Attack done@18"}));
    EXPECT_EQ(second, (std::vector<std::string>{"windUp", "attackConnect"}));
    // A finished animation holds its last pose and says nothing more.
    RunFrames(20);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(skeleton->currentAnimationName(0), "Attack");
}

TEST_F(MediaSkeletonTest, QueuedAnimationPlaysAfterTheCurrentOneEnds) {
    skeleton->SetAnimation(0, "Attack", false);
    skeleton->AddAnimation(0, "Idle", true);
    skeleton->Update(0.2f);
    EXPECT_EQ(skeleton->currentAnimationName(), "Attack");
    skeleton->Update(0.2f);
    EXPECT_EQ(skeleton->currentAnimationName(), "Idle");
    // What was left of the step carries into the next animation.
    EXPECT_NEAR(skeleton->trackTime(), 0.1f, 1e-5);
    skeleton->Update(0.4f);
    skeleton->Update(1.0f);  // a loop: events and completion each cycle
    EXPECT_EQ(heard, (std::vector<std::string>{"Attack:windUp@0", "Attack:attackConnect@0", "Attack done@0",
                                               "Idle:step@0", "Idle done@0", "Idle:step@0"}));
}

TEST_F(MediaSkeletonTest, QueueDelayCountsFromTheEndOfThePreviousAnimation) {
    struct Case {
        float delay;
        float startsAt;
    };
    for (const Case c : {Case{0.1f, 0.4f}, Case{-0.1f, 0.2f}, Case{-1.0f, 0.0f}}) {
        SCOPED_TRACE(c.delay);
        skeleton->SetAnimation(0, "Attack", false);
        skeleton->AddAnimation(0, "Hit", false, c.delay);
        skeleton->Update(std::max(0.001f, c.startsAt - 0.01f));
        EXPECT_EQ(skeleton->currentAnimationName(), c.startsAt > 0 ? "Attack" : "Hit");
        skeleton->Update(0.02f);
        EXPECT_EQ(skeleton->currentAnimationName(), "Hit");
    }
    // Behind a loop, the queued one waits for the end of its first cycle.
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->AddAnimation(0, "Hit", false);
    skeleton->Update(0.99f);
    EXPECT_EQ(skeleton->currentAnimationName(), "Idle");
    skeleton->Update(0.02f);
    EXPECT_EQ(skeleton->currentAnimationName(), "Hit");
}

TEST_F(MediaSkeletonTest, ClearingStopsTracksAndAListenerMayReplaceTheTrack) {
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->SetAnimation(1, "Attack", false);
    skeleton->ClearTracks();
    RunFrames(60);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(skeleton->currentAnimationName(0), "");
    EXPECT_EQ(skeleton->currentAnimationName(1), "");

    // A reaction to an event that starts something else: the old animation's later events stay
    // silent.
    skeleton->AddEventListener([this](const std::string&, const std::string& event) {
        if (event == "windUp") skeleton->SetAnimation(0, "Hit", false);
    });
    skeleton->SetAnimation(0, "Attack", false);
    skeleton->Update(0.5f);
    skeleton->Update(0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Attack:windUp@60", "Hit done@60"}));

    skeleton->SetAnimation(0, "Idle", true);
    skeleton->ClearTrack(0);
    skeleton->ClearTrack(5);  // never used: nothing to do
    EXPECT_EQ(skeleton->currentAnimationName(0), "");
}

TEST_F(MediaSkeletonTest, UnknownAnimationIsLoggedAndChangesNothing) {
    std::vector<std::string> errors;
    const int hook = Log::AddHook([&](const LogMessage& m) {
        if (m.kind == LogKind::ERROR) errors.push_back(m.text);
    });
    Log::SetEcho(false);
    skeleton->SetAnimation(0, "Idle", true);
    skeleton->SetAnimation(0, "Dance", false);
    skeleton->AddAnimation(0, "Dance", false);
    skeleton->SetAnimation(99, "Idle", false);
    Skeleton* bare = GameObject::Create("Bare")->AddComponent<Skeleton>();
    bare->SetAnimation(0, "Idle", true);
    Log::SetEcho(true);
    Log::RemoveHook(hook);

    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("Dance"), std::string::npos);
    EXPECT_NE(errors[0].find("Brute"), std::string::npos);
    EXPECT_EQ(skeleton->currentAnimationName(), "Idle");
    skeleton->Update(1.1f);
    EXPECT_EQ(skeleton->currentAnimationName(), "Idle");
    EXPECT_EQ(bare->currentAnimationName(), "");
}

TEST_F(MediaSkeletonTest, CopyKeepsTheLookButNotThePlayback) {
    skeleton->tint = Color(1, 0.5f, 0.5f, 0.8f);
    skeleton->alpha = 0.5f;
    EXPECT_EQ(skeleton->DrawColor(), Color(1, 0.5f, 0.5f, 0.4f));
    skeleton->SetAnimation(0, "Attack", false);
    Skeleton* copy = Instantiate(skeleton->gameObject())->GetComponent<Skeleton>();
    EXPECT_EQ(copy->DrawColor(), skeleton->DrawColor());
    EXPECT_EQ(copy->currentAnimationName(), "");
    copy->SetAnimation(0, "Attack", false);
    copy->Update(1);
    EXPECT_TRUE(heard.empty());  // the original's listeners stay with the original
}

TEST_F(MediaSkeletonTest, DataLoadsFromContent) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "skeleton_content";
    std::filesystem::create_directories(dir / "Animations" / "Skeletons");
    std::ofstream(dir / "Animations" / "Skeletons" / "Wisp.json")
        << R"({"animations":{"Idle":{"length":1.0,"events":[{"time":0.3,"name":"attackConnect"}]},"Die":{"length":0.6}}})";
    std::ofstream(dir / "Animations" / "Skeletons" / "Broken.json")
        << R"({"animations":{"Idle":{"length":1.0,"events":[{"time":1.5,"name":"late"}]}}})";
    const std::string saved = Paths::ContentDir();
    Paths::SetContentDir(dir.string());
    const auto wisp = SkeletonData::Load("Wisp");
    std::string error;
    try {
        SkeletonData::Load("Broken");
    } catch (const ContentError& e) {
        error = e.what();
    }
    Paths::SetContentDir(saved);
    Resources::UnloadAll();
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(wisp);
    EXPECT_EQ(wisp->name, "Wisp");
    ASSERT_TRUE(wisp->Find("Die"));
    EXPECT_FLOAT_EQ(wisp->Find("Die")->length, 0.6f);
    EXPECT_NE(error.find("Broken.json: animations.Idle.events[0].time"), std::string::npos) << error;

    skeleton->SetData(wisp);
    skeleton->SetAnimation(0, "Idle", false);
    skeleton->Update(0.3f);
    EXPECT_EQ(heard, std::vector<std::string>{"Idle:attackConnect@0"});
}

}  // namespace
