/*
 * Steps an Animator frame by frame and checks which methods it calls, which state it is in and
 * what its curves write. A test builds a controller from Clip and To, or reads one from JSON, then
 * hands it to Make, which puts an EventLog beside the Animator on one object. Clip events name
 * methods of EventLog, which stores each call with its frame number, so one comparison checks both
 * order and timing. RunFrames moves the clock by 1/60 s a frame, and expected frame numbers follow
 * from that. Make has to run before a test touches log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"
#include "engine/Paths.hpp"
#include "engine/Resources.hpp"
#include "engine/media/AnimatedProperty.hpp"
#include "engine/media/Animator.hpp"

using namespace engine;

namespace {

// Notes every animation event it receives with the frame it came in.
class EventLog : public Component {
    ENGINE_COMPONENT(EventLog)
public:
    std::vector<std::string> calls;
    // Lets a test act from inside an event call, while the Animator is still in the middle of its
    // step.
    std::function<void()> onJump;
    void Hit() { calls.push_back("Hit@" + std::to_string(Time::frameCount)); }
    // Turns the argument into text by its type, so that one method covers int, float and string
    // events. A float keeps its first three characters: 1.5 becomes "1.500000" and then "1.5".
    // What is neither int nor float is read as a string.
    void Note(Value v) {
        const std::string arg = v.IsInt()     ? std::to_string(v.AsInt())
                                : v.IsFloat() ? std::to_string(v.AsFloat()).substr(0, 3)
                                              : v.AsString();
        calls.push_back("Note(" + arg + ")@" + std::to_string(Time::frameCount));
    }
    void Jump() {
        calls.push_back("Jump@" + std::to_string(Time::frameCount));
        if (onJump) onJump();
    }
    // Throws so that a test can see how the Animator deals with a failing event method.
    void Boom() { throw std::runtime_error("boom"); }
    // Clip events find their methods through the names in this table, so a name used in a clip
    // must match one here. The table is built on the first call and shared by all EventLog
    // objects.
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable()
                                         .Add("Hit", &EventLog::Hit)
                                         .Add("Note", &EventLog::Note)
                                         .Add("Jump", &EventLog::Jump)
                                         .Add("Boom", &EventLog::Boom);
        return t;
    }
};

// Leaves the curves of the clip unset; a test that needs them fills them in afterwards.
AnimationClip Clip(float length, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip c;
    c.length = length;
    c.loop = loop;
    c.events = std::move(events);
    return c;
}

// The values are given in the member order of AnimatorTransition. An empty trigger and an empty
// bool list set no condition, and exitTime makes the transition wait for the end of the clip, or
// of a cycle if it loops.
AnimatorTransition To(std::string to, std::string trigger = {}, std::vector<BoolCondition> bools = {},
                      bool exitTime = false) {
    return AnimatorTransition{std::move(to), std::move(trigger), std::move(bools), exitTime};
}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hook captures this, so TearDown has to remove it before the fixture goes away. Echo
        // is a global setting and is switched back on there too, or it would stay off for later
        // tests.
        hook_ = Log::AddHook([this](const LogMessage& m) { logged.push_back(m); });
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::SetEcho(true);
        Log::RemoveHook(hook_);
        EngineTest::TearDown();
    }
    // An object with an EventLog and an Animator playing `controller`.
    Animator* Make(std::shared_ptr<AnimatorController> controller) {
        // Each call creates a new object and points log at its EventLog, so log belongs to the
        // object made last.
        GameObject* go = GameObject::Create("Figure");
        log = go->AddComponent<EventLog>();
        return go->AddComponent<Animator>(std::move(controller));
    }

    EventLog* log = nullptr;
    // Log messages since SetUp, in order of arrival.
    std::vector<LogMessage> logged;

private:
    int hook_ = 0;
};

TEST_F(AnimatorTest, EventsFireOnTheFrameThePlayheadPassesThem) {
    // 0.5 s at speed 2 is 15 frames at 60 fps; the playhead moves 1/30 s per frame from frame 1.
    auto c = std::make_shared<AnimatorController>();
    // With 1/30 s per frame, 0.1 s is reached on frame 3 and 0.5 s on frame 15. 0.25 s falls at
    // 7.5 frames, so its event comes on frame 8. The event at 0 belongs to the first step.
    c->AddState("Swing", Clip(0.5f, false,
                              {{0, "Note", Value(7)},
                               {0.1f, "Note", Value(1.5f)},
                               {0.25f, "Note", Value("mid")},
                               {0.5f, "Hit", {}}}));
    Animator* a = Make(c);
    a->speed = 2;
    // Runs twice as long as the clip lasts, to show that a clip without loop stays at its end and
    // does not repeat its events.
    RunFrames(30);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Note(7)@1", "Note(1.5)@3", "Note(mid)@8", "Hit@15"}));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TriggerLeadsIntoAStateWhoseEndReturnsByExitTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip(1, true)).transitions = {To("Attack", "attack")};
    // The event and the exit both fall at 0.3 s, so the test also fixes their order: the event is
    // called first, then the state changes, within the same frame.
    c->AddState("Attack", Clip(0.3f, false, {{0.3f, "Hit", {}}})).transitions = {To("Idle", {}, {}, true)};
    Animator* a = Make(c);
    RunFrames(5);
    EXPECT_TRUE(a->IsInState("Idle"));

    a->SetTrigger("attack");
    RunFrames(1);  // frame 6: the transition, then the first 1/60 s of Attack
    EXPECT_EQ(a->GetCurrentStateName(), "Attack");
    // Frame 22 is the 17th frame of Attack, at about 0.283 s, just short of the event.
    RunFrames(16);
    EXPECT_TRUE(log->calls.empty());
    RunFrames(1);  // frame 23: 18 frames of Attack
    EXPECT_EQ(log->calls, std::vector<std::string>{"Hit@23"});
    EXPECT_TRUE(a->IsInState("Idle"));
    // The trigger was used up: Idle stays.
    RunFrames(10);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, TriggerWaitsUntilAStateTakesItOrItIsReset) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Intro", Clip(0.1f, false)).transitions = {To("Idle", {}, {}, true)};
    // Reaching Idle on frame 6 does not use the waiting trigger at once. Idle takes it in the next
    // frame's step, which is why the test looks at frames 6 and 7 separately.
    c->AddState("Idle", Clip(1, true)).transitions = {To("Attack", "attack")};
    c->AddState("Attack", Clip(1, false));
    Animator* a = Make(c);
    a->SetTrigger("attack");  // Intro has no use for it
    RunFrames(6);             // Intro ends on frame 6
    EXPECT_TRUE(a->IsInState("Idle"));
    RunFrames(1);
    EXPECT_TRUE(a->IsInState("Attack"));

    // Play changes the state directly, without a transition. The trigger is then set and reset
    // with no frame between, so Idle never gets to see it.
    a->Play("Idle");
    a->SetTrigger("attack");
    a->ResetTrigger("attack");
    RunFrames(3);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, BoolConditionsChooseTheTransition) {
    auto c = std::make_shared<AnimatorController>();
    // All bools of a transition must match. With hurt and dead both true, the first one fails on
    // dead and the second is taken, so the result does not rest on the order of the list.
    c->AddState("Idle", Clip(1, true)).transitions = {To("Hurt", {}, {{"hurt", true}, {"dead", false}}),
                                                      To("Dead", {}, {{"dead", true}})};
    c->AddState("Hurt", Clip(1, true)).transitions = {To("Idle", {}, {{"hurt", false}})};
    c->AddState("Dead", Clip(1, false));
    Animator* a = Make(c);
    // A bool that was never set reads as false, and conditions see it the same way: Idle holds for
    // two frames here.
    EXPECT_FALSE(a->GetBool("hurt"));
    RunFrames(2);
    EXPECT_TRUE(a->IsInState("Idle"));

    a->SetBool("hurt", true);
    RunFrames(1);
    EXPECT_TRUE(a->IsInState("Hurt"));
    RunFrames(3);  // it holds there while the bool holds
    EXPECT_TRUE(a->IsInState("Hurt"));
    a->SetBool("hurt", false);
    RunFrames(1);
    EXPECT_TRUE(a->IsInState("Idle"));

    a->SetBool("hurt", true);
    a->SetBool("dead", true);
    RunFrames(1);
    EXPECT_TRUE(a->IsInState("Dead"));
    EXPECT_TRUE(a->GetBool("dead"));
}

TEST_F(AnimatorTest, LoopingClipRepeatsItsEventsAndLeavesByExitTimeAtACycleEnd) {
    auto c = std::make_shared<AnimatorController>();
    // The playhead reaches 0.1 s on frame 6 and wraps to 0 in that step, so the event at time 0
    // fires on frames 6 and 12, where a cycle ends, and not one frame later.
    c->AddState("Spin", Clip(0.1f, true, {{0, "Note", Value(0)}, {0.05f, "Hit", {}}}));
    c->AddState("Blink", Clip(0.2f, true)).transitions = {To("Done", {}, {{"stop", true}}, true)};
    c->AddState("Done", Clip(1, false));
    Animator* a = Make(c);
    RunFrames(12);  // two cycles of 6 frames
    EXPECT_EQ(log->calls,
              (std::vector<std::string>{"Note(0)@1", "Hit@3", "Note(0)@6", "Hit@9", "Note(0)@12"}));

    a->Play("Blink");
    // The bool is true from the start, yet exitTime holds the transition back until the clip has
    // run its 12 frames.
    a->SetBool("stop", true);
    RunFrames(11);
    EXPECT_TRUE(a->IsInState("Blink"));
    RunFrames(1);  // 12 frames: the end of the first cycle
    EXPECT_TRUE(a->IsInState("Done"));
}

TEST_F(AnimatorTest, AnyStateTriggerInterruptsAndCanRestartTheSameState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip(1, true));
    c->AddState("Hit", Clip(0.5f, false, {{0, "Hit", {}}}));
    // These transitions apply in whatever state the machine is in. A trigger may lead back into
    // the current state and restart it; a bool may not, since it would do so again on each frame
    // while it stays true.
    c->anyState = {To("Hit", "hit"), To("Idle", {}, {{"calm", true}})};
    Animator* a = Make(c);
    a->SetBool("calm", true);  // already in Idle: a bool alone does not restart it
    RunFrames(3);
    EXPECT_NEAR(a->stateTime(), 3 / 60.0f, 1e-5);

    // Left true, calm would pull the machine out of Hit and back to Idle on the frame after it
    // entered.
    a->SetBool("calm", false);
    a->SetTrigger("hit");
    // Ten of the 30 frames of Hit, so the second trigger arrives in mid-clip. The event at time 0
    // fires again and stateTime counts from 0, which shows a real restart.
    RunFrames(10);
    a->SetTrigger("hit");
    RunFrames(1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Hit@4", "Hit@14"}));
    EXPECT_NEAR(a->stateTime(), 1 / 60.0f, 1e-5);
}

TEST_F(AnimatorTest, EventThatMovesTheMachineEndsTheOldClipsStep) {
    auto c = std::make_shared<AnimatorController>();
    // Both events are due in the first step. Jump leaves for B, so the Hit after it belongs to a
    // clip no longer playing and must not be called.
    c->AddState("A", Clip(0.1f, false, {{0, "Jump", {}}, {0, "Hit", {}}}));
    c->AddState("B", Clip(1, false, {{0, "Note", Value("b")}}));
    Animator* a = Make(c);
    // Set after Make, because log is null until then. B was entered during the step of frame 1 and
    // plays from frame 2, where its own event at 0 fires.
    log->onJump = [a] { a->Play("B"); };
    RunFrames(2);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Jump@1", "Note(b)@2"}));
}

TEST_F(AnimatorTest, TimeScaleZeroHoldsItAndSpeedScalesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip(1, false, {{0.5f, "Hit", {}}})).transitions = {To("Next", "go")};
    c->AddState("Next", Clip(1, false));
    Animator* a = Make(c);
    RunFrames(6);
    Time::timeScale = 0;
    // A trigger is set while time stands still to show that transitions are held as well as the
    // playhead.
    a->SetTrigger("go");
    RunFrames(100);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_NEAR(a->stateTime(), 0.1f, 1e-5);
    Time::timeScale = 1;
    // The trigger is still waiting after the pause and would lead to Next on the first moving
    // frame.
    a->ResetTrigger("go");
    a->speed = 0.5f;
    // 6 frames before the pause, 100 during it and 48 after it give frame 154. frameCount goes on
    // while timeScale is 0; stateTime does not.
    RunFrames(47);  // 0.4 s takes 48 frames at half speed
    EXPECT_TRUE(log->calls.empty());
    RunFrames(1);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Hit@154"});
}

TEST_F(AnimatorTest, CurvesDriveTransformAndRegisteredProperties) {
    AnimationClip fade = Clip(0.5f, false);
    fade.curves = {
        {"posX", {{0, 0}, {0.5f, 60}}}, {"scale", {{0, 1}, {0.25f, 2}}}, {"alpha", {{0, 0}, {0.5f, 1}}}};
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Fade", fade);

    // No curve here yields -1, so a property function that was never called would show up.
    float alpha = -1;
    // Two functions share one name. Returning false means the object is not theirs, and this one
    // turns down every object, so the value must still reach the other one.
    const int any = AnimatedProperty::Register("alpha", [&](GameObject&, float) { return false; });
    const int mine = AnimatedProperty::Register("alpha", [&](GameObject& g, float v) {
        if (!g.GetComponent<EventLog>()) return false;
        alpha = v;
        return true;
    });
    GameObject* bare = GameObject::Create("Bare");
    // Set returns false when no function takes the object, as with this one that has no EventLog,
    // or when the name is unknown.
    EXPECT_FALSE(AnimatedProperty::Set(*bare, "alpha", 0.5f));
    EXPECT_FALSE(AnimatedProperty::Set(*bare, "unknown", 0.5f));

    Animator* a = Make(c);
    // 15 frames are 0.25 s: posX is halfway to 60, alpha halfway to 1, and scale is at its last
    // key.
    RunFrames(15);
    EXPECT_NEAR(a->transform().localPosition.x, 30, 1e-3);
    EXPECT_NEAR(a->transform().localScale.y, 2, 1e-5);
    EXPECT_NEAR(alpha, 0.5f, 1e-5);
    // 45 frames are 0.75 s, past the end of the clip, where the last values hold.
    RunFrames(30);
    EXPECT_NEAR(a->transform().localPosition.x, 60, 1e-5);
    EXPECT_NEAR(alpha, 1, 1e-5);
    // The functions capture locals by reference, so they must be gone before the test returns.
    AnimatedProperty::Unregister(mine);
    AnimatedProperty::Unregister(any);
    EXPECT_FALSE(AnimatedProperty::Set(a->gameObject(), "alpha", 0.5f));
}

TEST_F(AnimatorTest, FaultsAreLoggedAndTheAnimatorGoesOn) {
    auto c = std::make_shared<AnimatorController>();
    // Both events are due on frame 1. Boom throws, and Hit must still be called after it.
    c->AddState("Idle", Clip(0.1f, false, {{0, "Boom", {}}, {0, "Hit", {}}}));
    Animator* a = Make(c);
    // An unknown name is logged as an error and leaves the state as it was. This comes before the
    // first frame, so its message is logged[0] and the exception from Boom is logged[1].
    a->Play("Nowhere");
    EXPECT_TRUE(a->IsInState("Idle"));
    RunFrames(1);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Hit@1"});
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].kind, LogKind::ERROR);
    EXPECT_NE(logged[0].text.find("Nowhere"), std::string::npos);
    EXPECT_EQ(logged[1].kind, LogKind::EXCEPTION);

    // Without a controller the state name is empty and frames must still run.
    Animator* empty = GameObject::Create("Empty")->AddComponent<Animator>();
    EXPECT_EQ(empty->GetCurrentStateName(), "");
    RunFrames(2);
}

TEST_F(AnimatorTest, CopyStartsOverInTheDefaultState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", Clip(1, true));
    c->AddState("Run", Clip(1, true));
    Animator* a = Make(c);
    a->speed = 3;
    a->SetBool("fast", true);
    a->Play("Run");
    RunFrames(5);
    // No frame runs after the copy is made, so what is checked is its starting point. It shares
    // the controller and takes over speed, but not the state, the time or the bools.
    const Animator* copy = Instantiate(a->gameObject())->GetComponent<Animator>();
    EXPECT_EQ(copy->controller(), a->controller());
    EXPECT_EQ(copy->speed, 3);
    EXPECT_TRUE(copy->IsInState("Idle"));
    EXPECT_EQ(copy->stateTime(), 0);
    EXPECT_FALSE(copy->GetBool("fast"));
}

TEST_F(AnimatorTest, ControllerLoadsFromContentByName) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "animator_content";
    std::filesystem::create_directories(dir / "Animations");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is loaded. Idle stands second in the list but is named as default, and its clip is
    // given by name from the "clips" table.
    std::ofstream(dir / "Animations" / "Figure.json") << R"({
        "defaultState": "Idle",
        "clips": {"Bob": {"length": 1.0, "loop": true}},
        "states": [
            {"name": "Attack", "clip": {"length": 0.3, "events": [{"time": 0.3, "method": "Note", "arg": "hit"}],
                                        "curves": {"posX": [[0, 0], [0.15, 60], [0.3, 0]]}},
             "transitions": [{"to": "Idle", "exitTime": true}]},
            {"name": "Idle", "clip": "Bob", "transitions": [{"to": "Attack", "trigger": "attack", "bools": {"alive": true}}]}
        ],
        "anyState": [{"to": "Attack", "trigger": "force"}]
    })";
    // The content directory is global, so it is put back right after the load, ahead of the checks
    // that can end the test early.
    const std::string savedDir = Paths::ContentDir();
    Paths::SetContentDir(dir.string());
    const auto controller = Resources::Load<AnimatorController>("Animations/Figure");
    Paths::SetContentDir(savedDir);
    Resources::UnloadAll();
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->name, "Figure");
    ASSERT_EQ(controller->states.size(), 2u);
    EXPECT_EQ(controller->states[1].clip.length, 1.0f);
    EXPECT_TRUE(controller->states[1].clip.loop);
    // 0.075 s lies halfway between the keys at 0 and 0.15 s, hence half of 60.
    EXPECT_FLOAT_EQ(controller->states[0].clip.curves[0].Evaluate(0.075f), 30);

    Animator* a = Make(controller);
    EXPECT_TRUE(a->IsInState("Idle"));
    a->SetBool("alive", true);
    a->SetTrigger("attack");
    // Attack starts on frame 1 and reaches 0.3 s on frame 18, where it calls Note and returns to
    // Idle. Frame 19 shows that the used trigger does not start it again.
    RunFrames(19);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Note(hit)@18"});
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, BrokenControllerNamesTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each case breaks one rule and gives the path of the field to blame. For a repeated state
    // name that is the second state, not the first.
    const Case cases[] = {
        {R"({})", "states"},
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "A"}]})", "states[0].clip"},
        {R"({"states": [{"name": "A", "clip": {"length": -1}}]})", "states[0].clip.length"},
        {R"({"states": [{"name": "A", "clip": "Missing"}]})", "states[0].clip"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "method": "X"}]}}]})",
         "states[0].clip.events[0].time"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0, "method": "X", "arg": []}]}}]})",
         "states[0].clip.events[0].arg"},
        {R"({"states": [{"name": "A", "clip": {"length": 1, "curves": {"alpha": [[0]]}}}]})",
         "states[0].clip.curves.alpha"},
        {R"({"states": [{"name": "A", "clip": {"length": 1}, "transitions": [{"to": "B"}]}]})",
         "states[0].transitions[0].to"},
        {R"({"states": [{"name": "A", "clip": {"length": 1}}, {"name": "A", "clip": {"length": 1}}]})",
         "states[1].name"},
        {R"({"defaultState": "B", "states": [{"name": "A", "clip": {"length": 1}}]})", "defaultState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimatorController::Parse(*ParseJson(c.json), "Animations/Bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Animations/Bad.json"), std::string::npos) << what;
            // The colon marks the end of the path. Without it, an error about
            // "states[0].clip.length" would also pass for "states[0].clip".
            EXPECT_NE(what.find(std::string(c.field) + ":"), std::string::npos) << what;
        }
    }
}

}  // namespace
