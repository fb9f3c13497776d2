/*
 * Drives coroutine routines frame by frame and checks when they resume, stop, nest and fail.
 * Starting one runs its body at once up to the first wait; after that the runtime's steps resume
 * it until it ends, is stopped or loses its host. Log records what ran in which frame, and Guard
 * reports when a coroutine frame is destroyed. Both write to locals of the test, so a routine that
 * holds a Guard has to be gone before its test returns.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

struct Host : Component {};

// A mark carries the frame it was made in, such as "a@0". The first step runs with count 0 and the
// count goes up afterwards, so what resumes in the first step is also marked @0.
struct Log {
    std::vector<std::string> marks;
    void Add(const std::string& s) { marks.push_back(s + "@" + std::to_string(Time::FrameCount())); }
};

// Sets a flag when the routine's frame is destroyed (stopped or ended).
struct Guard {
    bool* flag;
    explicit Guard(bool* f) : flag(f) {}
    ~Guard() { *flag = true; }
};

struct FrameOp : AsyncOperation {
    std::int64_t doneAt;
    explicit FrameOp(std::int64_t f) : doneAt(f) {}
    bool IsDone() const override { return Time::FrameCount() >= doneAt; }
    float Progress() const override { return IsDone() ? 1.0f : 0.0f; }
};

class Routines : public Testing::EngineFixture {
protected:
    Routines() {
        obj = SceneObject::Create("Host");
        host = obj->AddComponent<Host>();
    }
    SceneObject* obj;
    Host* host;
};

// ---------------------------------------------------------------- timing table

struct Probe {
    bool started = false;
    int resumedAfter = -1;  // frames stepped when the wait ended
    // Points at the test's step counter, so the routine can note the step in which it resumed.
    int* stepped = nullptr;
};

// The wait is a parameter and so is kept in the coroutine frame. With W as AsyncOperation& a
// reference is kept instead, since the test sets doneAt on that same operation after the start.
template <class W>
Routine WaitOnce(Probe* p, W wait) {
    p->started = true;
    co_await wait;
    p->resumedAfter = *p->stepped;
}

struct TimingCase {
    const char* name;
    float timeScale;
    std::function<Routine(Probe*)> make;
    int expected;  // -1: still waiting after 16 frames
};

TEST_F(Routines, WaitTimingTable) {
    // Frames of 0.25 s; the routine starts between frames at time 0.
    static FrameOp op(2);
    // Expected values count steps of 0.25 s. One second takes 4, or 8 at half speed, where a step
    // adds 0.125 s; at scale 0 scaled waits and physics stand still while real seconds go on. Step
    // n runs with frame count n - 1, so "until frame 3" ends in step 4, and the operation done at
    // frame 2 ends in step 3. A condition that is already true still waits for the first step.
    const std::vector<TimingCase> cases = {
        {"next frame", 1, [](Probe* p) { return WaitOnce(p, NextFrame{}); }, 1},
        {"zero seconds", 1, [](Probe* p) { return WaitOnce(p, WaitSeconds{0}); }, 1},
        {"one second", 1, [](Probe* p) { return WaitOnce(p, WaitSeconds{1.0}); }, 4},
        {"one second at half speed", 0.5f, [](Probe* p) { return WaitOnce(p, WaitSeconds{1.0}); }, 8},
        {"one second at scale 0", 0, [](Probe* p) { return WaitOnce(p, WaitSeconds{1.0}); }, -1},
        {"real second at scale 0", 0, [](Probe* p) { return WaitOnce(p, WaitRealSeconds{1.0}); }, 4},
        {"real second at scale 2", 2, [](Probe* p) { return WaitOnce(p, WaitRealSeconds{1.0}); }, 4},
        {"until already true", 1, [](Probe* p) { return WaitOnce(p, WaitUntil{[] { return true; }}); }, 1},
        {"until frame 3", 1, [](Probe* p) { return WaitOnce(p, WaitUntil{[] { return Time::FrameCount() >= 3; }}); },
         4},
        {"while frame < 2", 1, [](Probe* p) { return WaitOnce(p, WaitWhile{[] { return Time::FrameCount() < 2; }}); },
         3},
        {"end of frame", 1, [](Probe* p) { return WaitOnce(p, EndOfFrame{}); }, 1},
        {"physics step", 1, [](Probe* p) { return WaitOnce(p, NextPhysicsStep{}); }, 1},
        {"physics step at scale 0", 0, [](Probe* p) { return WaitOnce(p, NextPhysicsStep{}); }, -1},
        {"operation", 1, [](Probe* p) { return WaitOnce<AsyncOperation&>(p, op); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto rt = std::make_unique<Runtime>();  // a fresh clock for each case
        auto* h = SceneObject::Create("H")->AddComponent<Host>();
        Time::SetScale(c.timeScale);
        int stepped = 0;
        Probe p;
        p.stepped = &stepped;
        auto handle = StartRoutine(h, c.make(&p));
        EXPECT_TRUE(p.started);
        EXPECT_EQ(p.resumedAfter, -1) << "resumed inside the start call";
        op.doneAt = rt->Time().frameCount + 2;
        // The counter goes up after Step returns, so a routine resuming inside a step sees that
        // step's number. If the wait outlasts 16 steps, resumedAfter is still -1, as the endless
        // cases expect.
        for (stepped = 1; stepped <= 16 && p.resumedAfter < 0; ++stepped) rt->Step(0.25f);
        EXPECT_EQ(p.resumedAfter, c.expected);
        EXPECT_EQ(handle.IsRunning(), c.expected < 0);
    }
}

// Waits begun inside a frame (a per-frame hook) never end in that same frame's pass.
struct StartsInFrame : Component {
    Log* log = nullptr;
    bool once = false;
    void OnFrame() override {
        if (once) return;
        once = true;
        StartRoutine(this, Body(log));
    }
    static Routine Body(Log* log) {
        log->Add("start");
        co_await NextFrame{};
        log->Add("next");
        co_await EndOfFrame{};
        log->Add("eof");
        co_await EndOfFrame{};
        log->Add("eof2");
    }
};

TEST_F(Routines, WaitBegunInsideAFrameResumesInALaterFrame) {
    Log log;
    obj->AddComponent<StartsInFrame>()->log = &log;
    Frames(4);
    // "eof" falls in frame 1 because that wait begins in the frame's main pass, with the end of
    // the frame still to come. The next wait begins in the end-of-frame pass itself, so it goes on
    // to frame 2.
    EXPECT_EQ(log.marks, (std::vector<std::string>{"start@0", "next@1", "eof@1", "eof2@2"}));
}

TEST_F(Routines, StartRunsSynchronouslyToFirstWait) {
    Log log;
    auto body = [](Log* l) -> Routine {
        l->Add("a");
        co_await NextFrame{};
        l->Add("b");
    };
    auto h = StartRoutine(host, body(&log));
    EXPECT_EQ(log.marks, std::vector<std::string>{"a@0"});
    EXPECT_TRUE(h.IsRunning());
    Frame();
    EXPECT_EQ(log.marks, (std::vector<std::string>{"a@0", "b@0"}));
    EXPECT_FALSE(h.IsRunning());

    auto noWait = [](Log* l) -> Routine {
        l->Add("c");
        co_return;
    };
    auto h2 = StartRoutine(host, noWait(&log));
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(log.marks.back(), "c@1");
}

TEST_F(Routines, CallableKeepsItsCapturesAlive) {
    auto counter = std::make_shared<int>(0);
    // The lambda is a temporary, and a coroutine reaches captures through its closure, not through
    // its own frame. Handing over the callable itself lets StartRoutine keep the closure while the
    // routine runs; otherwise counter would dangle after the first wait.
    auto h = StartRoutine(host, [counter]() -> Routine {
        for (int i = 0; i < 3; ++i) {
            ++*counter;
            co_await NextFrame{};
        }
    });
    Frames(5);
    // One count comes from the start and one from each of the first two frames; the third resume
    // leaves the loop.
    EXPECT_EQ(*counter, 3);
    EXPECT_FALSE(h.IsRunning());
}

// ---------------------------------------------------------------- stopping

Routine Forever(bool* destroyed, int* ticks) {
    // The loop has no end, so the flag is set when the routine is stopped or torn down. ticks
    // counts resumes, one per frame.
    Guard g(destroyed);
    for (;;) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(Routines, StopWhileWaitingEndsAtOnceAndRepeatsHarmlessly) {
    bool destroyed = false;
    int ticks = 0;
    auto h = StartRoutine(host, Forever(&destroyed, &ticks));
    Frames(2);
    EXPECT_EQ(ticks, 2);
    StopRoutine(h);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 2);
    StopRoutine(h);  // ended: no-op
    RoutineHandle empty;
    StopRoutine(empty);
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(Routines, HostStopsItsRoutines) {
    struct Case {
        const char* name;
        std::function<void(Testing::EngineFixture&, SceneObject* root, SceneObject* child, Host* h)> act;
        bool childHost;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](auto&, SceneObject* r, SceneObject*, Host*) { r->SetActive(false); }, false},
        {"parent deactivated", [](auto&, SceneObject* r, SceneObject*, Host*) { r->SetActive(false); }, true},
        {"host destroyed at end of frame",
         [](auto&, SceneObject*, SceneObject*, Host* h) { Runtime::Current().Destroy(h); }, false},
        {"object destroyed now",
         [](auto&, SceneObject* r, SceneObject*, Host*) { Runtime::Current().DestroyImmediate(r); }, true},
        {"stop all of the host", [](auto&, SceneObject*, SceneObject*, Host* h) { StopAllRoutines(h); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* root = SceneObject::Create("Root");
        auto* child = SceneObject::Create("Child");
        child->GetTransform().SetParent(&root->GetTransform());
        auto* h = (c.childHost ? child : root)->AddComponent<Host>();
        // act may destroy root, so afterwards the object is reached through the Ref, which turns
        // false once it is gone.
        Ref<SceneObject> rootRef(root);
        bool d1 = false, d2 = false;
        int t1 = 0, t2 = 0;
        auto h1 = StartRoutine(h, Forever(&d1, &t1));
        auto h2 = StartRoutine(h, Forever(&d2, &t2));
        EXPECT_EQ(RunningRoutineCount(h), 2);
        Frame();
        c.act(*this, root, child, h);
        Frame();  // end of frame destroys happen here
        EXPECT_TRUE(d1 && d2);
        EXPECT_FALSE(h1.IsRunning());
        // One tick comes from the frame before act. A host destroyed at the end of the frame may
        // still be resumed in the frame after act, hence up to two.
        EXPECT_LE(t1, 2);
        const int seen = t1;
        if (rootRef) rootRef->SetActive(true);  // reactivating does not bring them back
        Frames(2);
        EXPECT_EQ(t1, seen);
        StopRoutine(h1);  // also harmless once the host is gone
        if (rootRef) runtime->DestroyImmediate(rootRef.Get());
    }
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(Routines, StartOnInactiveHostLogsAndRunsNothing) {
    obj->SetActive(false);
    bool ran = false;
    auto h = StartRoutine(host, [&ran]() -> Routine {
        ran = true;
        co_return;
    });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Routine cannot start: \"Host\" is inactive"));
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnHostRunsToItsNextWaitOnly) {
    Log l;
    auto body = [](Log* lg, SceneObject* o) -> Routine {
        lg->Add("a");
        co_await NextFrame{};
        // Deactivating the host ends its routines, but this one is executing and its frame cannot
        // be destroyed under it, so it runs on to the next co_await.
        o->SetActive(false);
        lg->Add("b");  // still runs: the routine ends at its next wait
        co_await NextFrame{};
        lg->Add("never");
    };
    auto h = StartRoutine(host, body(&l, obj));
    Frames(3);
    EXPECT_EQ(l.marks, (std::vector<std::string>{"a@0", "b@0"}));
    EXPECT_FALSE(h.IsRunning());
}

// The killer is started first and resumes first, so the victim is stopped before its turn in the
// same pass and ticks stays 0. The killer takes a pointer because victim is filled in after it has
// started; the handle is read at the first resume.
TEST_F(Routines, StopOfALaterRoutineInTheSamePass) {
    bool d = false;
    int ticks = 0;
    RoutineHandle victim;
    auto killer = [](RoutineHandle* v) -> Routine {
        co_await NextFrame{};
        StopRoutine(*v);
    };
    StartRoutine(host, killer(&victim));
    victim = StartRoutine(host, Forever(&d, &ticks));
    Frames(2);
    EXPECT_TRUE(d);
    EXPECT_EQ(ticks, 0);
}

// ---------------------------------------------------------------- nesting

Routine Inner(Log* l, int frames, bool* destroyed) {
    Guard g(destroyed);
    l->Add("inner start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    l->Add("inner end");
}

Routine Outer(Log* l, int frames, bool* innerDestroyed) {
    l->Add("outer start");
    // Awaiting the Routine itself makes Inner part of this one: Outer goes on in the same pass in
    // which Inner ends.
    co_await Inner(l, frames, innerDestroyed);
    l->Add("outer after");
    co_await NextFrame{};
    l->Add("outer end");
}

TEST_F(Routines, NestedRoutinesResumeInOrder) {
    Log l;
    bool innerGone = false;
    auto h = StartRoutine(host, Outer(&l, 2, &innerGone));
    EXPECT_EQ(RunningRoutineCount(host), 2);
    Frames(4);
    EXPECT_EQ(l.marks, (std::vector<std::string>{"outer start@0", "inner start@0", "inner end@1", "outer after@1",
                                                 "outer end@2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(RunningRoutineCount(host), 0);

    // a nested routine that never waits is a plain call
    Log l2;
    bool gone2 = false;
    StartRoutine(host, Outer(&l2, 0, &gone2));
    // Four frames have passed, so the count is 4. Inner has no waits and finishes within the start
    // call; Outer then stops at its own wait, which is why "outer end" is absent.
    EXPECT_EQ(l2.marks, (std::vector<std::string>{"outer start@4", "inner start@4", "inner end@4", "outer after@4"}));
}

TEST_F(Routines, StoppingTheOuterRoutineStopsTheNestedOne) {
    Log l;
    bool innerGone = false;
    auto h = StartRoutine(host, Outer(&l, 5, &innerGone));
    Frame();
    StopRoutine(h);
    EXPECT_TRUE(innerGone);
    EXPECT_EQ(RunningRoutineCount(host), 0);
    // Inner waits five times, so six more frames would have brought "inner end" if it were still
    // alive.
    Frames(6);
    EXPECT_EQ(l.marks.back(), "inner start@0");
}

TEST_F(Routines, AwaitingAStartedRoutineResumesAfterItEnds) {
    Log l;
    bool gone = false;
    auto inner = StartRoutine(host, Inner(&l, 2, &gone));
    auto waiter = [](Log* lg, RoutineHandle h) -> Routine {
        co_await h;
        lg->Add("waiter");
    };
    StartRoutine(host, waiter(&l, inner));
    Frames(4);
    // Waiting on a handle differs from nesting: inner ends in frame 1 and the waiter resumes one
    // frame later, in frame 2.
    EXPECT_EQ(l.marks, (std::vector<std::string>{"inner start@0", "inner end@1", "waiter@2"}));

    // stopped counts as ended
    int ticks = 0;
    auto forever = StartRoutine(host, Forever(&gone, &ticks));
    StartRoutine(host, waiter(&l, forever));
    Frame();
    forever.Stop();
    Frame();
    EXPECT_EQ(l.marks.back(), "waiter@5");
}

// ---------------------------------------------------------------- failures

TEST_F(Routines, ExceptionIsLoggedAndEndsTheChain) {
    Log l;
    auto failing = [](Log* lg) -> Routine {
        co_await NextFrame{};
        lg->Add("throw");
        throw std::runtime_error("routine broke");
    };
    auto outer = [](Log* lg, decltype(failing) f) -> Routine {
        co_await f(lg);
        lg->Add("outer never");
    };
    bool d = false;
    int ticks = 0;
    StartRoutine(host, Forever(&d, &ticks));
    auto h = StartRoutine(host, outer(&l, failing));
    Frames(3);
    EXPECT_EQ(l.marks, std::vector<std::string>{"throw@0"});
    EXPECT_FALSE(h.IsRunning());
    // The exception passes from the nested routine through the outer one and is still logged once.
    EXPECT_EQ(log.Count(LogLevel::Exception, "routine broke"), 1);
    EXPECT_EQ(ticks, 3);  // others go on

    StartRoutine(host,
                 []() -> Routine { co_await WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }}; });
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Exception, "bad condition"), 1);
    EXPECT_EQ(RunningRoutineCount(host), 1);
    // Forever's Guard points at the local d, so the routine is stopped before d goes out of scope.
    StopAllRoutines(host);
}

// ---------------------------------------------------------------- repeating

TEST_F(Routines, RepeatingCallFollowsScaledTime) {
    std::vector<int> calls;
    int stepped = 0;
    auto h = StartRepeating(host, 0.5, 1.0, [&] { calls.push_back(stepped); });
    for (stepped = 1; stepped <= 11; ++stepped) Frame(0.25f);
    // The first call is due at 0.5 s, in step 2; a period of 1 s is 4 steps, which gives 6 and 10.
    EXPECT_EQ(calls, (std::vector<int>{2, 6, 10}));
    Time::SetScale(0);
    for (; stepped <= 30; ++stepped) Frame(0.25f);
    EXPECT_EQ(calls.size(), 3u);
    Time::SetScale(1);
    // Scaled time stands at 2.75 s and jumps to 7.75, past the calls due at 3.5, 4.5, 5.5, 6.5 and
    // 7.5. One call is made for them, and the short frame after it adds none.
    Frame(5.0f);  // missed periods are skipped, not caught up
    Frame(0.25f);
    EXPECT_EQ(calls.size(), 4u);
    StopRoutine(h);
    Frames(10, 1.0f);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(Routines, TeardownWithWaitingRoutinesFreesThem) {
    bool d = false;
    int ticks = 0;
    auto h = StartRoutine(host, Forever(&d, &ticks));
    // Destroying the runtime has to destroy the waiting coroutine frame too. The handle outlives
    // both: it then reports not running and takes Stop as a no-op.
    runtime.reset();
    EXPECT_TRUE(d);
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
    // Gives the fixture a runtime again before its own teardown runs.
    runtime = std::make_unique<Runtime>();
}

}  // namespace
