#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.hpp"
#include "engine/GameObject.hpp"

using namespace engine;

namespace {
// Routines whose steps write the frame they ran in.
class Stepper : public Component {
    ENGINE_COMPONENT(Stepper)
public:
    std::vector<long long> frames;
    int calls = 0;

    Routine WaitSeconds(float s) {
        frames.push_back(Time::frameCount);
        co_await Seconds(s);
        frames.push_back(Time::frameCount);
    }
    Routine WaitRealSeconds(float s) {
        co_await RealSeconds(s);
        frames.push_back(Time::frameCount);
    }
    Routine WaitFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            frames.push_back(Time::frameCount);
        }
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            frames.push_back(Time::frameCount);
        }
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    void Count() { ++calls; }
    const MethodTable& Methods() const override {
        static const MethodTable t = MethodTable()
                                         .Add("WaitSeconds", &Stepper::WaitSeconds)
                                         .Add("Count", &Stepper::Count)
                                         .Add("Forever", &Stepper::Forever);
        return t;
    }
};
}  // namespace

class Routines : public EngineTest {
protected:
    Stepper* NewStepper() { return GameObject::Create("s")->AddComponent<Stepper>(); }
};

TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
    Stepper* s = NewStepper();
    s->StartRoutine(s->WaitSeconds(1));
    EXPECT_EQ(s->frames, (std::vector<long long>{0}));
}

TEST_F(Routines, SecondsWaitResumesInTheFirstFrameTheTimeIsReached) {
    // At 60 fps, 0.15 s is exactly 9 frames; 0.2 s is 12.
    struct Case {
        float seconds;
        long long frame;
    };
    for (const Case c : {Case{0.15f, 9}, Case{0.2f, 12}, Case{0.075f, 5}, Case{0.0f, 1}}) {
        SetUp();
        Stepper* s = NewStepper();
        s->StartRoutine(s->WaitSeconds(c.seconds));
        RunFrames(20);
        ASSERT_EQ(s->frames.size(), 2u) << c.seconds;
        EXPECT_EQ(s->frames[1], c.frame) << c.seconds;
        TearDown();
    }
}

TEST_F(Routines, TimeScaleZeroFreezesSecondsWaitsAndDelayedCallsButNotFrameOrRealWaits) {
    Stepper* scaled = NewStepper();
    Stepper* frames = NewStepper();
    Stepper* real = NewStepper();
    scaled->StartRoutine(scaled->WaitSeconds(0.1f));
    frames->StartRoutine(frames->WaitFrames(3));
    real->StartRoutine(real->WaitRealSeconds(0.1f));
    scaled->Invoke("Count", 0.1f);
    Time::timeScale = 0;
    RunFrames(30);
    EXPECT_EQ(scaled->frames.size(), 1u);
    EXPECT_EQ(scaled->calls, 0);
    EXPECT_EQ(frames->frames, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(real->frames, (std::vector<long long>{6}));
    Time::timeScale = 1;
    RunFrames(6);
    EXPECT_EQ(scaled->frames, (std::vector<long long>{0, 36}));
    EXPECT_EQ(scaled->calls, 1);
}

TEST_F(Routines, UntilChecksAtOnceThenOncePerFrame) {
    Stepper* s = NewStepper();
    int checks = 0;
    bool open = false;
    struct Waiter : Component {
        ENGINE_COMPONENT(Waiter)
    public:
        std::vector<long long> at;
        Routine Wait(std::function<bool()> p) {
            co_await Until(p);
            at.push_back(Time::frameCount);
        }
    };
    auto* w = s->gameObject().AddComponent<Waiter>();
    w->StartRoutine(w->Wait([&] {
        ++checks;
        return true;
    }));
    EXPECT_EQ(w->at, (std::vector<long long>{0}));  // held at once: no frame passes
    EXPECT_EQ(checks, 1);
    w->StartRoutine(w->Wait([&] { return open; }));
    RunFrames(3);
    open = true;
    RunFrames(1);
    EXPECT_EQ(w->at, (std::vector<long long>{0, 4}));
}

TEST_F(Routines, StopByHandleByNameAndWithTheOwner) {
    Stepper* s = NewStepper();
    RoutineHandle h = s->StartRoutine(s->Forever());
    s->StartRoutine("Forever");
    RunFrames(1);
    EXPECT_EQ(s->frames.size(), 2u);
    h.Stop();
    EXPECT_FALSE(h.Running());
    RunFrames(1);
    EXPECT_EQ(s->frames.size(), 3u);
    s->StopRoutine("Forever");
    RunFrames(1);
    EXPECT_EQ(s->frames.size(), 3u);

    RoutineHandle deact = s->StartRoutine(s->Forever());
    s->gameObject().SetActive(false);
    EXPECT_FALSE(deact.Running());

    Stepper* t = NewStepper();
    RoutineHandle owned = t->StartRoutine(t->Forever());
    Destroy(&t->gameObject());
    RunFrames(1);
    EXPECT_FALSE(owned.Running());
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    Log::SetEcho(false);
    int exceptions = 0;
    const int hook = Log::AddHook([&](const LogMessage& m) { exceptions += m.kind == LogKind::EXCEPTION; });
    Stepper* s = NewStepper();
    RoutineHandle bad = s->StartRoutine(s->Throws());
    RoutineHandle good = s->StartRoutine(s->Forever());
    RunFrames(2);
    Log::RemoveHook(hook);
    Log::SetEcho(true);
    EXPECT_EQ(exceptions, 1);
    EXPECT_FALSE(bad.Running());
    EXPECT_TRUE(good.Running());
}

TEST_F(Routines, ResumeInStartOrderAfterUpdates) {
    std::vector<std::string> order;
    struct Named : Component {
        ENGINE_COMPONENT(Named)
    public:
        std::vector<std::string>* out = nullptr;
        void Update() override { out->push_back("update " + name()); }
        Routine Step() {
            co_await NextFrame();
            out->push_back("routine " + name());
        }
    };
    auto* a = GameObject::Create("a")->AddComponent<Named>();
    auto* b = GameObject::Create("b")->AddComponent<Named>();
    a->out = b->out = &order;
    b->StartRoutine(b->Step());
    a->StartRoutine(a->Step());
    RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update a", "update b", "routine b", "routine a"}));
}

TEST_F(Routines, DelayedCallIsCancelledWithItsOwner) {
    Stepper* s = NewStepper();
    Stepper* keep = NewStepper();
    s->Invoke("Count", 0.05f);
    keep->Invoke("Count", 0.05f);
    EXPECT_TRUE(keep->IsInvoking("Count"));
    Destroy(&s->gameObject());
    RunFrames(10);
    EXPECT_EQ(keep->calls, 1);
    EXPECT_FALSE(keep->IsInvoking("Count"));
}
