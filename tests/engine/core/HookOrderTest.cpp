// Lifecycle hook order: creation/enable interleaving, class order with inheritance, first frame
// before per frame, activation and deactivation of hierarchies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
// Checks the order and timing of lifecycle hooks, many of them by comparing a recorded sequence.
// Each Tracer hook appends its tag, a dot and the hook's name to this one list, which the fixture
// empties for each test and some tests empty again to look at one stretch alone. The execution
// order is a constant of the class, so the tracers come in classes with orders -100, 0 and 50.
// Other tests count steps or watch references go empty instead.
std::vector<std::string> g_log;

template <int TheOrder>
struct Tracer : Component {
    static constexpr int ExecutionOrder = TheOrder;
    std::string tag;
    void Say(const char* hook) { g_log.push_back(tag + "." + hook); }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnFrame() override { Say("frame"); }
    void OnAfterFrame() override { Say("after"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroyed() override { Say("destroy"); }
};
using Early = Tracer<-100>;
using Normal = Tracer<0>;
// inherits its base's order
struct DerivedEarly : Early {};
// sets its own
struct DerivedLate : Early {
    // Hides the -100 inherited from Early, so this class sorts after Normal; DerivedEarly has no
    // such line and stays at -100.
    static constexpr int ExecutionOrder = 50;
};

// Outside a batch, create and enable have already run on an active object when the tag is set, so
// they log as ".create" and ".enable". Inside a batch, or on an inactive object, they wait and
// carry the tag.
template <class T>
T* Add(SceneObject* o, const std::string& tag) {
    auto* c = o->AddComponent<T>();
    c->tag = tag;
    return c;
}

class HookOrder : public Testing::EngineFixture {
protected:
    HookOrder() { g_log.clear(); }
};
}  // namespace

TEST_F(HookOrder, AddOutsideBatchRunsCreateThenEnableInsideTheCall) {
    auto* o = SceneObject::Create("o");
    auto* c = o->AddComponent<Normal>();
    // the tag is set after the hooks ran, so they logged with an empty tag
    EXPECT_EQ(g_log, (std::vector<std::string>{".create", ".enable"}));
    EXPECT_TRUE(c->IsActiveAndEnabled());
}

TEST_F(HookOrder, BatchRunsClassByClassWithEnableRightAfterCreate) {
    {
        Runtime::Batch batch(*runtime);
        auto* a = SceneObject::Create("a");
        Add<Normal>(a, "n1");
        Add<DerivedLate>(a, "late");
        auto* b = SceneObject::Create("b");
        Add<DerivedEarly>(b, "de");
        Add<Early>(b, "e");
        Add<Normal>(b, "n2");
        EXPECT_TRUE(g_log.empty());
    }
    // The execution order decides first, across both objects: -100 for de and e, 0 for n1 and n2,
    // 50 for late. Equal orders come here as they were added, and each component is enabled before
    // the next is created.
    EXPECT_EQ(g_log, (std::vector<std::string>{"de.create", "de.enable", "e.create", "e.enable", "n1.create",
                                               "n1.enable", "n2.create", "n2.enable", "late.create", "late.enable"}));
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"de.start", "e.start", "n1.start", "n2.start", "late.start", "de.frame",
                                               "e.frame", "n1.frame", "n2.frame", "late.frame", "de.after", "e.after",
                                               "n1.after", "n2.after", "late.after"}));
}

// Destroying at once, inside a batch, what the batch still holds (a component, its object, an object
// whose child was activated in the batch): the close runs no hook on them and touches no freed memory.
TEST_F(HookOrder, BatchSkipsWhatWasDestroyedAtOnceInsideIt) {
    Ref<SceneObject> kept;
    {
        Runtime::Batch batch(*runtime);
        auto* a = SceneObject::Create("a");
        runtime->DestroyImmediate(Add<Normal>(a, "gone"));
        runtime->DestroyImmediate(Add<Normal>(SceneObject::Create("b"), "gone with b")->Owner());
        auto* c = SceneObject::Create("c");
        auto* child = SceneObject::Create("child");
        // Inactive at first, so that the later SetActive(true) is a real activation inside the
        // batch, just before c is destroyed and takes the child along.
        child->SetActive(false);
        Add<Normal>(child, "gone child");
        child->GetTransform().SetParent(&c->GetTransform());
        child->SetActive(true);
        runtime->DestroyImmediate(c);
        Add<Normal>(a, "kept");
        kept = a;
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"kept.create", "kept.enable"}));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetComponents<Normal>().size(), 1u);
}

TEST_F(HookOrder, ComponentMadeDuringAFrameStartsNextFrameBeforeItsFirstFrameHook) {
    struct Spawner : Component {
        bool done = false;
        void OnFrame() override {
            if (done) return;
            done = true;
            auto* o = SceneObject::Create("spawned");
            Add<Normal>(o, "s");
        }
    };
    SceneObject::Create("host")->AddComponent<Spawner>();
    Frame();
    // The frame that made the component gives it no start, frame or after hook; those wait for the
    // next one.
    EXPECT_EQ(g_log, (std::vector<std::string>{".create", ".enable"}));  // tag set after the add
    g_log.clear();
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"s.start", "s.frame", "s.after"}));
}

TEST_F(HookOrder, ActivatingAParentRunsPendingCreationThenEnableOnDescendants) {
    SceneObject* parent;
    {
        Runtime::Batch batch(*runtime);
        parent = SceneObject::Create("parent");
        // Deactivated before the components are added, so closing the batch leaves their creation
        // pending until the parent is activated.
        parent->SetActive(false);
        auto* child = SceneObject::Create("child");
        child->GetTransform().SetParent(&parent->GetTransform());
        Add<Normal>(parent, "p");
        Add<Early>(child, "c");
    }
    EXPECT_TRUE(g_log.empty()) << "inactive objects get no hooks";
    parent->SetActive(true);
    // Execution order, not the hierarchy, decides: c has -100 and comes before its parent's p with
    // 0. The disable hooks below come the other way round.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.create", "c.enable", "p.create", "p.enable"}));
    g_log.clear();
    parent->SetActive(false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.disable", "c.disable"}));
    g_log.clear();
    parent->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.enable", "p.enable"})) << "creation runs once";
}

TEST_F(HookOrder, InactiveChildStaysInactiveWhenParentActivates) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    // The child's own switch stays off whatever its parent does. It is off before the tracer is
    // added, so not even create is logged.
    child->SetActive(false);
    Add<Normal>(child, "c");
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(g_log.empty());
}

TEST_F(HookOrder, DisabledComponentSkipsFrameHooksAndStartsWhenEnabled) {
    auto* o = SceneObject::Create("o");
    auto* c = Add<Normal>(o, "n");
    c->SetEnabled(false);
    // Drops the create, enable and disable entries of the setup. The component was disabled before
    // any frame ran, so its start is still owed and comes once it is enabled.
    g_log.clear();
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    c->SetEnabled(true);
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"n.enable", "n.start", "n.frame", "n.after"}));
}

TEST_F(HookOrder, DestroyTakesEffectAtEndOfFrame) {
    auto* o = SceneObject::Create("o");
    auto* c = Add<Normal>(o, "n");
    Ref<SceneObject> ro = o;
    Ref<Normal> rc = c;
    // Uses up the start hook, so the list below holds only the frame in which the destroy takes
    // effect.
    Frame();
    g_log.clear();
    runtime->Destroy(o);
    EXPECT_TRUE(ro) << "still present until the end of the frame";
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"n.frame", "n.after", "n.disable", "n.destroy"}));
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_TRUE(ro == nullptr);
    EXPECT_EQ(runtime->FindObjectOfType<Normal>(), nullptr);
}

TEST_F(HookOrder, DelayedDestroyWaitsForScaledTime) {
    auto* o = SceneObject::Create("o");
    Ref<SceneObject> ro = o;
    runtime->Destroy(o, 1.0f);
    // Half of the one-second delay passes here. The 20 frames at scale 0 add nothing, and the last
    // 6 bring the scaled time to about 1.1 s, just past the delay.
    Frames(5, 0.1f);
    EXPECT_TRUE(ro);
    Time::SetScale(0.0f);
    Frames(20, 0.1f);
    EXPECT_TRUE(ro) << "scaled time stands still at scale 0";
    Time::SetScale(1.0f);
    Frames(6, 0.1f);
    EXPECT_FALSE(ro);
}

TEST_F(HookOrder, DestroyingAParentDestroysChildrenAndAComponentAlone) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child");
    child->GetTransform().SetParent(&parent->GetTransform());
    auto* keep = Add<Normal>(parent, "keep");
    auto* drop = Add<Early>(parent, "drop");
    Ref<SceneObject> rchild = child;
    Ref<Early> rdrop = drop;
    // Destroying one component leaves the object and its other component in place; destroying the
    // parent further down takes the child along.
    runtime->Destroy(drop);
    Frame();
    EXPECT_FALSE(rdrop);
    EXPECT_EQ(parent->GetComponent<Early>(), nullptr);
    EXPECT_EQ(parent->GetComponent<Normal>(), keep);
    runtime->DestroyImmediate(parent);
    EXPECT_FALSE(rchild);
}

TEST_F(HookOrder, TimeScaleZeroStopsScaledTimeAndPhysicsSteps) {
    struct Stepper : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto* s = SceneObject::Create("o")->AddComponent<Stepper>();
    Frame(0.02f);  // start
    // Steps are counted from here, so the test does not depend on how many the first frame ran. A
    // frame of 0.02 s gives one step, hence 10 for 10 frames.
    int before = s->steps;
    Frames(10, 0.02f);
    EXPECT_EQ(s->steps - before, 10);
    Time::SetScale(0.0f);
    float t = Time::GameTime();
    float rt = Time::RealTime();
    Frames(10, 0.02f);
    EXPECT_EQ(s->steps - before, 10);
    EXPECT_FLOAT_EQ(Time::GameTime(), t);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.0f);
    EXPECT_NEAR(Time::RealTime() - rt, 0.2f, 1e-4f);
}

TEST_F(HookOrder, ApplicationEventsReachLiveComponents) {
    struct App : Component {
        std::vector<std::string> seen;
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* a = SceneObject::Create("o")->AddComponent<App>();
    runtime->SetFocus(false);
    runtime->SetPause(true);
    runtime->Quit();
    // A second quit sends no second event. No frame has run in this test, so the events do not
    // wait for a component's first frame.
    runtime->Quit();
    EXPECT_EQ(a->seen, (std::vector<std::string>{"blur", "pause", "quit"}));
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(HookOrder, HooksMayDestroyAtOnceWhatIsAlreadyQueued) {
    struct Killer : Component {
        Ref<SceneObject> victim;
        void OnDestroyed() override {
            // With a and b both queued, destroying a removes b here while b's own entry is still
            // in the queue, and that entry must then do no harm. The test of the Ref covers b
            // having gone first.
            if (victim) Runtime::Current().DestroyImmediate(victim.Get());
        }
    };
    struct SelfKiller : Component {
        void OnFrame() override { Runtime::Current().DestroyImmediate(this); }
    };
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    a->AddComponent<Killer>()->victim = b;
    Add<Normal>(b, "b");
    Ref<SceneObject> rb = b;
    runtime->Destroy(a);
    runtime->Destroy(b);
    auto* s = SceneObject::Create("s")->AddComponent<SelfKiller>();
    Ref<SelfKiller> rs = s;
    // The second frame would trip over anything the first had left behind in the hook lists.
    Frames(2);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rs);
    EXPECT_EQ(log.Failures(), 0);
}
