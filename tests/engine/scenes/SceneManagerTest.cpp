/*
 * Steps a SceneManager frame by frame and checks which component hooks and scene events occur, and
 * in what order. Probe components and the two scene event handlers write to one list through
 * g_events, so hooks and events form a single sequence. Valid load and unload requests are only
 * queued, so a test makes a request, runs Frame(), then compares what Take() returns. Scenes are
 * built by functions registered with AddScene, and the manager starts out with a scene named
 * "Untitled".
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Points at the event list of the running fixture. Probes are created inside scene builders and
// have no link to the fixture, so they reach the list this way. While it is null, Note drops the
// text.
std::vector<std::string>* g_events = nullptr;
void Note(const std::string& e) {
    if (g_events) g_events->push_back(e);
}

// Records its hooks as "<hook> <object>".
template <int N>
struct Probe : Component {
    // Each N makes a separate component type with its own order. Lower values come first on load:
    // -5, then 0, then 10.
    static constexpr int ExecutionOrder = N;
    void OnCreate() override { Note("create " + Owner()->Name()); }
    void OnEnable() override { Note("enable " + Owner()->Name()); }
    void OnStart() override { Note("start " + Owner()->Name()); }
    // Leaves no record, so running extra frames does not add entries to the expected lists.
    void OnFrame() override {}
    void OnDisable() override { Note("disable " + Owner()->Name()); }
    void OnDestroyed() override { Note("destroy " + Owner()->Name()); }
};

class SceneManagerTest : public Testing::EngineFixture {
protected:
    // The order of the AddScene calls fixes the build indices: A is 0, B is 1 and C is 2. Tests
    // rely on these numbers, so a new scene belongs after C.
    SceneManagerTest() {
        g_events = &events;
        // A: three objects whose creation order differs from their execution order.
        scenes.AddScene("A", [](Scene&) {
            SceneObject::Create("a10")->AddComponent<Probe<10>>();
            SceneObject::Create("a-5")->AddComponent<Probe<-5>>();
            SceneObject::Create("a0")->AddComponent<Probe<0>>();
        });
        scenes.AddScene("B", [](Scene&) { SceneObject::Create("b0")->AddComponent<Probe<0>>(); });
        scenes.AddScene("C", [](Scene&) { SceneObject::Create("c0")->AddComponent<Probe<0>>(); });
        scenes.SceneLoaded.Add([](Scene& s, LoadSceneMode m) {
            Note(std::string("loaded ") + s.Name() + (m == LoadSceneMode::Single ? " single" : " additive"));
        });
        scenes.SceneUnloaded.Add([](const Scene& s) { Note("unloaded " + s.Name()); });
    }
    // This body runs before the members and the base class are destroyed. Hooks that fire during
    // that teardown then find a null pointer and do not write to a list that is going away.
    ~SceneManagerTest() override { g_events = nullptr; }

    // Returns what was recorded since the last call. A moved-from vector has no guaranteed
    // content, so it is cleared explicitly before it is used again.
    std::vector<std::string> Take() {
        auto out = std::move(events);
        events.clear();
        return out;
    }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> out;
        for (int i = 0; i < scenes.SceneCount(); ++i) out.push_back(scenes.GetSceneAt(i)->Name());
        return out;
    }

    // Declared before scenes, so it is destroyed after it.
    std::vector<std::string> events;
    SceneManager scenes{*runtime};
};

using Events = std::vector<std::string>;

TEST_F(SceneManagerTest, LoadTakesEffectAtEndOfFrameAndRunsHooksAsOneBatchInExecutionOrder) {
    EXPECT_EQ(scenes.BuildIndexOf("B"), 1);
    ASSERT_TRUE(scenes.LoadScene("A"));
    EXPECT_FALSE(scenes.IsLoaded("A"));
    EXPECT_TRUE(events.empty());

    Frame();
    // The old scene is unloaded before anything new is created. Create and enable run as a pair
    // for each object, sorted by execution order although the builder made a10 first, and the
    // loaded event comes after all hooks.
    EXPECT_EQ(Take(), (Events{"unloaded Untitled", "create a-5", "enable a-5", "create a0", "enable a0", "create a10",
                              "enable a10", "loaded A single"}));
    ASSERT_TRUE(scenes.IsLoaded("A"));
    Scene* a = scenes.GetSceneByName("A");
    EXPECT_EQ(scenes.GetActiveScene(), a);
    EXPECT_EQ(a->BuildIndex(), 0);
    EXPECT_EQ(runtime->FindObject("a10")->GetScene(), a);
    EXPECT_EQ(SceneNames(), (Events{"A"}));

    Frame();
    // Objects loaded at the end of one frame get OnStart in the next, which is why no start entry
    // appears in the first list.
    EXPECT_EQ(Take(), (Events{"start a-5", "start a0", "start a10"}));
}

TEST_F(SceneManagerTest, UnloadDestroysOnlyObjectsNotKeptInReverseExecutionOrder) {
    scenes.AddScene("WithKept", [](Scene&) {
        SceneObject::Create("x-5")->AddComponent<Probe<-5>>();
        SceneObject* kept = SceneObject::Create("kept");
        kept->AddComponent<Probe<0>>();
        // Moves the object out of the scene being built, so the later unload does not reach it:
        // the expected list has no "disable kept" or "destroy kept".
        Runtime::Current().KeepAcrossLoads(kept);
        SceneObject::Create("x10")->AddComponent<Probe<10>>();
    });
    scenes.LoadScene("WithKept");
    // The first frame loads the scene at its end and the second runs OnStart. Take() then discards
    // those entries, so only the unload is compared below.
    Frames(2);
    Take();
    // Held across the unload to show that a Ref tests false once its object is destroyed, which a
    // raw pointer could not tell.
    Ref<SceneObject> x10 = runtime->FindObject("x10");

    auto op = scenes.UnloadSceneAsync("WithKept");
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(scenes.IsLoaded("WithKept"));
    int completed = 0;
    op->OnCompleted([&](AsyncOperation&) { ++completed; });
    Frame();
    // All disables come before the first destroy, and both passes run from the highest order to
    // the lowest: 10, then -5.
    EXPECT_EQ(Take(), (Events{"disable x10", "disable x-5", "destroy x10", "destroy x-5", "unloaded WithKept"}));
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->HasError());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(scenes.IsLoaded("WithKept"));
    EXPECT_FALSE(x10);
    SceneObject* kept = runtime->FindObject("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->GetScene()->IsKeptScene());
}

TEST_F(SceneManagerTest, AsyncLoadProgressMovesOverTheLoadFrames) {
    scenes.SetLoadFrames(4);
    auto op = scenes.LoadSceneAsync("A", LoadSceneMode::Additive);
    EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
    // Loading covers the range up to 0.9 in equal steps: 0.9 / 4 = 0.225 for each frame. The
    // fourth frame also activates the scene, so progress goes from 0.675 straight to 1.
    const float expected[] = {0.225f, 0.45f, 0.675f};
    for (float p : expected) {
        Frame();
        EXPECT_FALSE(op->IsDone());
        EXPECT_FALSE(scenes.IsLoaded("A"));
        EXPECT_FLOAT_EQ(op->Progress(), p);
    }
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(scenes.IsLoaded("A"));
    EXPECT_EQ(events.back(), "loaded A additive");
}

TEST_F(SceneManagerTest, AsyncCompletionOrderFollowsFramesThenPriorityThenRequestOrder) {
    scenes.SetLoadFrames(3);
    // A setting by name overrides the general one: C needs one frame, while A and B need three.
    scenes.SetLoadFrames("C", 1);
    auto a = scenes.LoadSceneAsync("A", LoadSceneMode::Additive);
    auto b = scenes.LoadSceneAsync("B", LoadSceneMode::Additive);
    auto c = scenes.LoadSceneAsync("C", LoadSceneMode::Additive);
    b->SetPriority(5);
    std::vector<std::string> order;
    // The callback gets the base type. The cast down relies on these operations all coming from
    // LoadSceneAsync.
    for (auto& op : {a, b, c})
        op->OnCompleted([&order](AsyncOperation& o) { order.push_back(static_cast<SceneOperation&>(o).SceneName()); });
    Frame();
    EXPECT_EQ(order, (Events{"C"}));
    Frame();
    Frame();
    // A and B become ready in the same third frame. B has priority 5, so it goes first although A
    // was requested earlier.
    EXPECT_EQ(order, (Events{"C", "B", "A"}));
    // The scene list follows the order of activation, not the order of requests or build indices.
    EXPECT_EQ(SceneNames(), (Events{"Untitled", "C", "B", "A"}));
}

TEST_F(SceneManagerTest, WithoutAllowActivationTheLoadWaitsAtNineTenths) {
    scenes.SetLoadFrames(2);
    auto op = scenes.LoadSceneAsync("B");
    op->SetAllowActivation(false);
    // Five frames are more than the two that loading needs, so it is the missing permission that
    // holds progress at 0.9.
    Frames(5);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(scenes.IsLoaded("B"));

    op->SetAllowActivation(true);
    // Giving permission does not activate the scene on the spot; the next frame does.
    EXPECT_FALSE(op->IsDone());
    Frame();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(scenes.IsLoaded("B"));
}

TEST_F(SceneManagerTest, LoadSingleUnloadsEveryOtherLoadedSceneButNotTheKeptOne) {
    // The keeper starts in "Untitled", which the single load below unloads. Without
    // KeepAcrossLoads it would go with that scene.
    SceneObject* keeper = SceneObject::Create("keeper");
    runtime->KeepAcrossLoads(keeper);
    scenes.LoadScene("A", LoadSceneMode::Additive);
    scenes.LoadScene("B", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(SceneNames(), (Events{"Untitled", "A", "B"}));
    Take();

    scenes.LoadScene("C", LoadSceneMode::Single);
    Frame();
    Events got = Take();
    Events unloaded;
    for (auto& e : got)
        if (e.rfind("unloaded", 0) == 0) unloaded.push_back(e);
    EXPECT_EQ(unloaded, (Events{"unloaded Untitled", "unloaded A", "unloaded B"}));
    EXPECT_EQ(got.back(), "loaded C single");
    EXPECT_EQ(SceneNames(), (Events{"C"}));
    EXPECT_EQ(scenes.GetActiveScene()->Name(), "C");
    EXPECT_EQ(runtime->FindObject("a0"), nullptr);
    EXPECT_NE(runtime->FindObject("keeper"), nullptr);
}

TEST_F(SceneManagerTest, ActiveSceneRules) {
    scenes.LoadScene("A");
    Frame();
    Scene* a = scenes.GetActiveScene();
    ASSERT_EQ(a->Name(), "A");

    // an additive load leaves the active scene alone but its objects go into the new scene
    scenes.LoadScene("B", LoadSceneMode::Additive);
    Frame();
    Scene* b = scenes.GetSceneByName("B");
    EXPECT_EQ(scenes.GetActiveScene(), a);
    EXPECT_EQ(runtime->FindObject("b0")->GetScene(), b);

    EXPECT_TRUE(scenes.SetActiveScene("B"));
    EXPECT_EQ(scenes.GetActiveScene(), b);
    EXPECT_FALSE(scenes.SetActiveScene("Nowhere"));
    // The kept scene cannot become active, even when passed directly as a scene, and the refused
    // call leaves B active.
    EXPECT_FALSE(scenes.SetActiveScene(runtime->KeptScene()));
    EXPECT_EQ(scenes.GetActiveScene(), b);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Nowhere"));

    // moving an object by scene name
    SceneObject* o = SceneObject::Create("mover");
    // New objects go into the active scene, which is now B.
    EXPECT_EQ(o->GetScene(), b);
    EXPECT_TRUE(scenes.MoveObjectToScene(o, "A"));
    EXPECT_EQ(o->GetScene(), a);
    // C is in the build list but not loaded, so the move is refused and the object stays where it
    // was.
    EXPECT_FALSE(scenes.MoveObjectToScene(o, "C"));
    EXPECT_EQ(o->GetScene(), a);

    // unloading the active scene makes another loaded scene active
    scenes.UnloadSceneAsync("B");
    Frame();
    EXPECT_EQ(scenes.GetActiveScene(), a);
}

TEST_F(SceneManagerTest, UnknownNamesFailWithAnErrorAndCompletedOperations) {
    EXPECT_FALSE(scenes.LoadScene("Missing"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Scene 'Missing' cannot be loaded: it is not in the build list"));
    // The build list holds three scenes, so valid indices are 0 to 2.
    EXPECT_FALSE(scenes.LoadScene(7));

    auto load = scenes.LoadSceneAsync("Missing", LoadSceneMode::Additive);
    auto byIndex = scenes.LoadSceneAsync(-1);
    auto unload = scenes.UnloadSceneAsync("A");  // in the build list but not loaded
    for (auto* op : {load.get(), byIndex.get(), unload.get()}) {
        EXPECT_TRUE(op->IsDone());
        EXPECT_TRUE(op->HasError());
        int called = 0;
        op->OnCompleted([&](AsyncOperation&) { ++called; });
        // These operations are complete when returned, so a callback added afterwards runs at
        // once, without a frame in between.
        EXPECT_EQ(called, 1);
    }
    EXPECT_EQ(load->Error(), "Scene 'Missing' cannot be loaded: it is not in the build list");
    EXPECT_TRUE(unload->IsUnload());
    Frame();
    EXPECT_EQ(SceneNames(), (Events{"Untitled"}));
}

TEST_F(SceneManagerTest, ABuilderThatThrowsIsReportedAndTheFrameGoesOn) {
    scenes.AddScene("Broken", [](Scene&) {
        SceneObject::Create("half")->AddComponent<Probe<0>>();
        throw std::runtime_error("bad data");
    });
    auto op = scenes.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasError());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Scene builder of 'Broken' failed: bad data"));
    // what was built before the failure is there, with its hooks run
    EXPECT_NE(runtime->FindObject("half"), nullptr);
    // The exception does not undo the load: the operation ends with an error, yet the scene counts
    // as loaded and its event still fires.
    EXPECT_EQ(Take(), (Events{"create half", "enable half", "loaded Broken additive"}));
}

// Scenes loaded and unloaded in the same frame as other requests: nothing may touch freed objects.
TEST_F(SceneManagerTest, LoadThenSingleLoadInOneFrameAndDestroyBeforeUnload) {
    scenes.LoadScene("A", LoadSceneMode::Additive);
    // Both requests are applied in the same frame: A is loaded and then removed again by the
    // single load of B.
    scenes.LoadScene("B", LoadSceneMode::Single);
    Frame();
    EXPECT_EQ(SceneNames(), (Events{"B"}));
    Frame();  // A's components were due to start: they are gone

    runtime->Destroy(runtime->FindObject("b0"));
    scenes.UnloadSceneAsync("B");
    // Drops everything recorded so far. The disable and destroy entries still show up below, so
    // Destroy leaves those hooks to the next frame. They appear once, although b0 was destroyed by
    // request and its scene was unloaded too.
    Take();
    Frame();
    EXPECT_EQ(Take(), (Events{"disable b0", "destroy b0", "unloaded B"}));
    Frame();
}

TEST_F(SceneManagerTest, FirstLoadRunsTheProgramLoadHooksOnce) {
    // Static locals can be used by the hook without a capture, and they stay valid if the hook
    // outlives this test body.
    static int calls = 0;
    static int objectsSeen = 0;
    Runtime::AddProgramLoadHook([] {
        ++calls;
        objectsSeen = static_cast<int>(Runtime::Current().FindObjectsOfType<Probe<0>>().size());
    });
    scenes.LoadScene("A");
    Frame();
    EXPECT_EQ(calls, 1);
    // Only a0 carries Probe<0>; the other two objects in A use different component types. Finding
    // it shows that the hook runs after the scene's objects were built.
    EXPECT_EQ(objectsSeen, 1);
    scenes.LoadScene("B");
    Frame();
    EXPECT_EQ(calls, 1);
}

}  // namespace
