/*
 * Runs coroutines and delayed calls on components frame by frame and checks in which frame, in
 * what order and whether at all they continue. Stepper and the small components inside the tests
 * write down frame numbers or names as they run, and RunFrames from the fixture moves the engine
 * forward. Routines are started either from a Routine object or by a name looked up in the
 * component's method table, and they end by handle, by name, with their object or by an exception.
 * Expected frames assume 60 frames per second and a count that starts at 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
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

    // Records the starting frame and the frame of resumption, so the second entry is the one that
    // shows how long the wait took.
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
    // Has no end of its own and adds one entry per frame, so the growth of frames tells how many
    // copies are still running.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            frames.push_back(Time::frameCount);
        }
    }
    Routine Throws() {
        // Waiting first moves the throw out of StartRoutine and into the frame loop, where other
        // routines are being resumed.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    void Count() { ++calls; }
    // Lookup by name works through this table; the steps left out of it can be started only by
    // calling them directly. The table is built on first use and shared by all instances.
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
    // 0.075 s is 4.5 frames, so the wait ends in frame 5, the first at or past the time. A wait of
    // zero still gives up the current frame and resumes in frame 1.
    for (const Case c : {Case{0.15f, 9}, Case{0.2f, 12}, Case{0.075f, 5}, Case{0.0f, 1}}) {
        // Every case needs a frame count that starts at 0, so the fixture is set up and torn down
        // around each one.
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
    // Set after all four have started, so each is already waiting when scaled time stops.
    Time::timeScale = 0;
    RunFrames(30);
    EXPECT_EQ(scaled->frames.size(), 1u);
    EXPECT_EQ(scaled->calls, 0);
    EXPECT_EQ(frames->frames, (std::vector<long long>{1, 2, 3}));
    // 0.1 s of real time is 6 frames, whatever the time scale.
    EXPECT_EQ(real->frames, (std::vector<long long>{6}));
    Time::timeScale = 1;
    RunFrames(6);
    // No scaled time passed in the 30 frozen frames, so the full 0.1 s was still to come: 30 + 6 =
    // 36.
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
        // Taken by value so that the coroutine keeps its own copy; the std::function made for the
        // call is gone once the starting statement ends, while the wait may go on for many frames.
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
    // The condition is false through frames 1 to 3 and turns true before frame 4, whose check
    // resumes the routine.
    EXPECT_EQ(w->at, (std::vector<long long>{0, 4}));
}

TEST_F(Routines, StopByHandleByNameAndWithTheOwner) {
    Stepper* s = NewStepper();
    RoutineHandle h = s->StartRoutine(s->Forever());
    s->StartRoutine("Forever");
    RunFrames(1);
    // Two copies run, one held by handle and one started by name, so one frame adds two entries.
    // After each stop the growth drops by one: 2, then 3, then no change.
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
    // Deactivating the object stops its routines at once, with no frame in between.
    EXPECT_FALSE(deact.Running());

    Stepper* t = NewStepper();
    RoutineHandle owned = t->StartRoutine(t->Forever());
    Destroy(&t->gameObject());
    // Destruction takes effect within the frame, not inside the Destroy call, so a frame has to
    // run before the handle is checked.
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
    // The exception comes in the first frame; the second shows that the loop goes on and the other
    // routine is still alive.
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
    // Update follows this pointer without a check, so it must be set before the first frame runs.
    a->out = b->out = &order;
    // Started in the reverse of creation order, so the result can tell the two apart: updates
    // follow creation, routines follow their start.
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
    // 0.05 s is 3 frames, so ten are enough for both calls to come due. The destroyed object can't
    // be read any more; the surviving one proves that calls were being delivered.
    RunFrames(10);
    EXPECT_EQ(keep->calls, 1);
    EXPECT_FALSE(keep->IsInvoking("Count"));
}

TEST_F(Routines, APredicateThatEndsItsOwnRoutineIsNotResumed) {
    struct Panel : Component {
        ENGINE_COMPONENT(Panel)
    public:
        std::function<void(Panel&)> act;
        bool resumed = false;
        // Acts in the check at once, or in the first check of a later frame.
        Routine Fade(bool atOnce) {
            // For the later case the flag starts true: the check inside StartRoutine clears it and
            // returns false, and the next frame's check acts. The predicate then returns true
            // although its own routine may just have been stopped, so the engine must look again
            // before it resumes the coroutine.
            co_await Until([this, waited = !atOnce]() mutable {
                if (std::exchange(waited, false)) return false;
                act(*this);
                return true;
            });
            resumed = true;
        }
    };
    struct Case {
        const char* name;
        std::function<void(Panel&)> act;
        bool stops;  // false: the routine only goes with its object at the end of the frame
    };
    const Case cases[] = {
        {"hides its object", [](Panel& p) { p.gameObject().SetActive(false); }, true},
        {"stops every routine", [](Panel& p) { p.StopAllRoutines(); }, true},
        {"stops by name", [](Panel& p) { p.StopRoutine("fade"); }, true},
        {"destroys its object", [](Panel& p) { Destroy(&p.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        for (const bool atOnce : {false, true}) {
            SetUp();
            auto* p = GameObject::Create("panel")->AddComponent<Panel>();
            p->act = c.act;
            // The name is given here because one of the cases stops the routine by it.
            RoutineHandle h = p->StartRoutine(p->Fade(atOnce), "fade");
            if (!atOnce) RunFrames(1);
            // A destroyed object lives on until the end of the frame, so its routine may still
            // resume; that case is checked just by the handle, after one more frame.
            if (c.stops) {
                EXPECT_FALSE(p->resumed) << c.name << " at once " << atOnce;
                EXPECT_FALSE(h.Running()) << c.name << " at once " << atOnce;
            }
            RunFrames(1);
            EXPECT_FALSE(h.Running()) << c.name << " at once " << atOnce;
            TearDown();
        }
    }
}

TEST_F(Routines, CancelInvokeReachesACallDueInTheSameFrame) {
    struct Caller : Component {
        ENGINE_COMPONENT(Caller)
    public:
        std::vector<std::string> calls;
        bool sawPending = false;
        void A() {
            calls.push_back("A");
            // Both calls are due in the same frame and A was queued first. B must still count as
            // pending while A runs, or cancelling it from here would come too late.
            sawPending = IsInvoking("B");
            CancelInvoke("B");
        }
        void B() { calls.push_back("B"); }
        const MethodTable& Methods() const override {
            static const MethodTable t = MethodTable().Add("A", &Caller::A).Add("B", &Caller::B);
            return t;
        }
    };
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("A", 0.1f);
    c->Invoke("B", 0.1f);
    RunFrames(10);
    EXPECT_TRUE(c->sawPending);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"A"}));
    EXPECT_FALSE(c->IsInvoking("B"));
}

TEST_F(Routines, ARoutineStartedByNameKeepsItsArgument) {
    struct Echo : Component {
        ENGINE_COMPONENT(Echo)
    public:
        std::string heard;
        // The parameter is copied into the coroutine's own storage, so it can still be read after
        // the wait.
        Routine Say(std::string text) {
            co_await NextFrame();
            heard = text;
        }
        const MethodTable& Methods() const override {
            static const MethodTable t = MethodTable().Add("Say", &Echo::Say);
            return t;
        }
    };
    // A reference would point at the argument's temporary, gone after the first step.
    static_assert(!MethodTable::CallableByName<Routine, const std::string&>);
    static_assert(MethodTable::CallableByName<Routine, std::string>);
    // A plain method finishes before the argument's temporary is gone, so a reference is fine for
    // it.
    static_assert(MethodTable::CallableByName<void, const std::string&>);
    auto* e = GameObject::Create("e")->AddComponent<Echo>();
    // Forty characters exceed the small-string buffers of the common standard libraries, so the
    // text lives on the heap and a lost argument would show.
    e->StartRoutine("Say", Value(std::string(40, 'x')));
    RunFrames(1);
    EXPECT_EQ(e->heard, std::string(40, 'x'));
}

TEST_F(Routines, ANameMissingFromTheMethodTableIsAnErrorAtTheCall) {
    std::vector<std::string> errors;
    const int hook = Log::AddHook([&](const LogMessage& m) {
        if (m.kind == LogKind::ERROR) errors.push_back(m.text);
    });
    Log::SetEcho(false);
    Stepper* s = NewStepper();
    EXPECT_TRUE(s->HasMethod("Count"));
    EXPECT_FALSE(s->HasMethod("Cuont"));
    s->Invoke("Count", 0.1f);
    s->StartRoutine("Forever");
    // HasMethod answers false for a wrong name without logging; an error comes only from trying to
    // use one.
    EXPECT_TRUE(errors.empty());
    // The error is logged at once and not 0.1 s later, when the call would be due, so it points at
    // the line with the wrong name.
    s->Invoke("Cuont", 0.1f);
    EXPECT_EQ(errors.size(), 1u);
    s->StartRoutine("Forevr");
    EXPECT_EQ(errors.size(), 2u);
    s->StartRoutine("Count");  // a plain method is not a routine
    EXPECT_EQ(errors.size(), 3u);
    Log::SetEcho(true);
    Log::RemoveHook(hook);
}
