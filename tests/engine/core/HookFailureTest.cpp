// A hook or phase handler that throws is logged with its class and object, and the rest of the frame
// runs: the same hook of the next component, the routines, the deferred destroys.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/routines/Routine.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

enum class Hook { Create, Enable, Start, Frame, AfterFrame, PhysicsStep, Disable, Destroyed, Focus, Pause, Quit };

// What the probes do once armed: the probe on "first" throws once in g_throwIn; every probe records
// the hooks of that kind that ran to their end.
Hook g_throwIn = Hook::Frame;
bool g_armed = false;
bool g_thrown = false;
std::vector<std::string> g_ran;

struct Probe : Component {
    void Hit(Hook hook) {
        if (!g_armed || hook != g_throwIn) return;
        if (Owner()->Name() == "first" && !g_thrown) {
            g_thrown = true;
            throw std::runtime_error("probe failed");
        }
        g_ran.push_back(Owner()->Name());
    }
    void OnCreate() override { Hit(Hook::Create); }
    void OnEnable() override { Hit(Hook::Enable); }
    void OnStart() override { Hit(Hook::Start); }
    void OnFrame() override { Hit(Hook::Frame); }
    void OnAfterFrame() override { Hit(Hook::AfterFrame); }
    void OnPhysicsStep() override { Hit(Hook::PhysicsStep); }
    void OnDisable() override { Hit(Hook::Disable); }
    void OnDestroyed() override { Hit(Hook::Destroyed); }
    void OnApplicationFocus(bool) override { Hit(Hook::Focus); }
    void OnApplicationPause(bool) override { Hit(Hook::Pause); }
    void OnApplicationQuit() override { Hit(Hook::Quit); }
};

// Runs the case's trigger inside the frame, before every other per-frame hook.
struct Driver : Component {
    static constexpr int ExecutionOrder = -1000;
    std::function<void()> action;
    void OnFrame() override {
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

struct Host : Component {};

struct Case {
    const char* name;
    Hook hook;
    const char* logged;
};

class HookFailure : public Testing::EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    HookFailure() {
        g_throwIn = GetParam().hook;
        g_armed = false;
        g_thrown = false;
        g_ran.clear();
    }
    static void AddProbes() {
        for (const char* name : {"first", "second"}) SceneObject::Create(name)->AddComponent<Probe>();
    }
};

TEST_P(HookFailure, IsLoggedOnceAndTheFrameGoesOn) {
    const Hook hook = GetParam().hook;
    const bool application = hook == Hook::Focus || hook == Hook::Pause || hook == Hook::Quit;
    // the probes exist before the frame, unless their creation or first frame is the case
    if (hook != Hook::Create && hook != Hook::Enable && hook != Hook::Start) AddProbes();
    auto* victim = SceneObject::Create("victim");
    auto* driver = SceneObject::Create("driver")->AddComponent<Driver>();
    int resumed = 0;
    StartRoutine(SceneObject::Create("host")->AddComponent<Host>(), [&resumed]() -> Routine {
        for (;;) {
            ++resumed;
            co_await NextFrame{};
        }
    });
    Frame(0.02f);  // first frames of everything there
    if (hook == Hook::Start) AddProbes();
    g_armed = true;
    const int resumedBefore = resumed;

    driver->action = [&] {
        runtime->Destroy(victim);
        switch (hook) {
            case Hook::Create:
            case Hook::Enable: {
                Runtime::Batch batch(*runtime);  // as a scene load adds them
                AddProbes();
                break;
            }
            case Hook::Disable:
                for (const char* name : {"first", "second"}) runtime->FindObject(name)->SetActive(false);
                break;
            case Hook::Destroyed:
                for (const char* name : {"first", "second"}) runtime->Destroy(runtime->FindObject(name));
                break;
            default: break;
        }
    };
    if (application) {
        driver->action();
        driver->action = nullptr;
        if (hook == Hook::Focus) runtime->SetFocus(false);
        if (hook == Hook::Pause) runtime->SetPause(true);
        if (hook == Hook::Quit) runtime->Quit();
    }
    Frame(0.02f);  // one physics step per frame

    EXPECT_TRUE(g_thrown);
    EXPECT_EQ(g_ran, std::vector<std::string>{"second"});  // the same hook of the next component ran
    EXPECT_EQ(resumed, resumedBefore + 1);                 // routines resumed
    EXPECT_EQ(runtime->FindObject("victim"), nullptr);     // the destroy queued in that frame happened
    ASSERT_EQ(log.Count(LogLevel::Exception), 1) << log.Dump();
    EXPECT_EQ(log.At(LogLevel::Exception)[0].text,
              std::string(GetParam().logged) + " on \"first\" threw: probe failed");
    Frame(0.02f);  // and the next frame runs as well
    EXPECT_EQ(resumed, resumedBefore + 2);
}

INSTANTIATE_TEST_SUITE_P(EveryHook, HookFailure,
                         ::testing::Values(Case{"Create", Hook::Create, "Probe.OnCreate"},
                                           Case{"Enable", Hook::Enable, "Probe.OnEnable"},
                                           Case{"FirstFrame", Hook::Start, "Probe.OnStart"},
                                           Case{"PerFrame", Hook::Frame, "Probe.OnFrame"},
                                           Case{"AfterFrame", Hook::AfterFrame, "Probe.OnAfterFrame"},
                                           Case{"PhysicsStep", Hook::PhysicsStep, "Probe.OnPhysicsStep"},
                                           Case{"Disable", Hook::Disable, "Probe.OnDisable"},
                                           Case{"Destroy", Hook::Destroyed, "Probe.OnDestroyed"},
                                           Case{"Focus", Hook::Focus, "Probe.OnApplicationFocus"},
                                           Case{"Pause", Hook::Pause, "Probe.OnApplicationPause"},
                                           Case{"Quit", Hook::Quit, "Probe.OnApplicationQuit"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A component whose creation hook threw counts as created: it stays on its object and gets its
// enable, first-frame and per-frame hooks like any other.
struct BrokenOnCreate : Component {
    int enabled = 0, started = 0, frames = 0, created = 0;
    void OnCreate() override {
        ++created;
        throw std::logic_error("half built");
    }
    void OnEnable() override { ++enabled; }
    void OnStart() override { ++started; }
    void OnFrame() override { ++frames; }
};

class HookFailureRules : public Testing::EngineFixture {};

TEST_F(HookFailureRules, AComponentWhoseCreationThrewStaysAndRunsOn) {
    auto* o = SceneObject::Create("half");
    auto* c = o->AddComponent<BrokenOnCreate>();
    EXPECT_TRUE(log.Has(LogLevel::Exception, "BrokenOnCreate.OnCreate on \"half\" threw: half built"));
    EXPECT_EQ(o->GetComponent<BrokenOnCreate>(), c);
    EXPECT_TRUE(c->Created());
    EXPECT_TRUE(c->IsActiveAndEnabled());
    Frames(2);
    o->SetActive(false);
    o->SetActive(true);  // activation never runs the creation hook again
    EXPECT_EQ(c->created, 1);
    EXPECT_EQ(c->enabled, 2);
    EXPECT_EQ(c->started, 1);
    EXPECT_EQ(c->frames, 2);
}

TEST_F(HookFailureRules, AThrowingPhaseHandlerSkipsOnlyItself) {
    std::vector<std::string> ran;
    runtime->AddPhaseHandler(FramePhase::EndOfFrame, [] { throw std::runtime_error("phase failed"); });
    runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] { ran.push_back("next handler"); });
    runtime->AddPhaseHandler(FramePhase::Animation, [] { throw 42; });  // not even an exception class
    auto* gone = SceneObject::Create("gone");
    runtime->Destroy(gone);
    Frame();
    EXPECT_EQ(ran, std::vector<std::string>{"next handler"});
    EXPECT_EQ(runtime->FindObject("gone"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "A handler of the EndOfFrame phase threw: phase failed"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "A handler of the Animation phase threw an unknown exception"));
    EXPECT_EQ(runtime->Time().frameCount, 1);
}

// A hook that frees objects while an application event walks the components never leaves the walk
// on freed memory (the sanitizer checks).
struct Reaper : Component {
    void OnApplicationFocus(bool) override {
        for (const char* name : {"a", "b"})
            if (auto* o = Runtime::Current().FindObject(name)) Runtime::Current().DestroyImmediate(o);
        SceneObject::Create("born")->AddComponent<Probe>();
    }
};

TEST_F(HookFailureRules, ApplicationEventsSurviveHooksThatDestroyAndCreate) {
    g_throwIn = Hook::Focus;
    g_armed = true;
    g_thrown = true;  // no probe throws here
    g_ran.clear();
    SceneObject::Create("reaper")->AddComponent<Reaper>();
    for (const char* name : {"a", "b"}) SceneObject::Create(name)->AddComponent<Probe>();
    runtime->SetFocus(false);
    EXPECT_TRUE(g_ran.empty());  // destroyed before their turn; the new one was not live when it began
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
