// The per-frame hook lists as components join and leave them at any time: execution order when
// components start in different frames, destroys and unloads in the middle of a frame's hooks, phase
// handlers that come and go during their phase, and the object list after many destroys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {
std::vector<std::string> g_frames;

template <int TheOrder>
struct Ticker : Component {
    static constexpr int ExecutionOrder = TheOrder;
    std::string tag;
    std::function<void()> onFrame;
    void OnFrame() override {
        g_frames.push_back(tag);
        if (onFrame) onFrame();
    }
};
using Early = Ticker<-10>;
using Normal = Ticker<0>;
using Late = Ticker<10>;

template <class T>
T* Tick(const std::string& tag, SceneObject* o = nullptr) {
    auto* c = (o ? o : SceneObject::Create(tag))->template AddComponent<T>();
    c->tag = tag;
    return c;
}

class HookLists : public Testing::EngineFixture {
protected:
    HookLists() { g_frames.clear(); }
    std::string OneFrame() {
        g_frames.clear();
        Frame();
        std::string out;
        for (auto& t : g_frames) out += (out.empty() ? "" : " ") + t;
        return out;
    }
};
}  // namespace

TEST_F(HookLists, ComponentsStartingInLaterFramesTakeTheirPlaceInExecutionOrder) {
    SceneObject* sleeper = SceneObject::Create("sleeper");
    sleeper->SetActive(false);
    Tick<Normal>("n0", sleeper);  // created first, starts last
    struct Step {
        std::function<void()> before;
        const char* frame;
    };
    const std::vector<Step> steps = {
        {[] {
             Tick<Late>("L1");
             Tick<Normal>("n1");
         },
         "n1 L1"},
        {[] { Tick<Late>("L2"); }, "n1 L1 L2"},      // sorts last: appended
        {[] { Tick<Early>("e1"); }, "e1 n1 L1 L2"},  // an earlier order: merged in front
        {[] {
             Tick<Normal>("n2");
             Tick<Early>("e2");
         },
         "e1 e2 n1 n2 L1 L2"},
        {[sleeper] { sleeper->SetActive(true); }, "e1 e2 n0 n1 n2 L1 L2"},  // ties by creation order
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].before();
        EXPECT_EQ(OneFrame(), steps[i].frame) << "frame " << i;
    }
}

TEST_F(HookLists, DestroyingDuringAFramesHooksSkipsNoneOfTheOthers) {
    std::vector<Normal*> c;
    for (int i = 0; i < 40; ++i) c.push_back(Tick<Normal>("c" + std::to_string(i)));
    Frame();
    Ref<Normal> later = c[20];
    // c5 destroys at once components that ran before it, itself, one component alone and enough
    // later ones that most of the list is empty; c31 destroys c35 at the end of the frame
    c[5]->onFrame = [&] {
        for (int i = 0; i < 5; ++i) runtime->DestroyImmediate(c[static_cast<std::size_t>(i)]->Owner());
        for (int i = 10; i < 30; ++i) runtime->DestroyImmediate(c[static_cast<std::size_t>(i)]->Owner());
        runtime->DestroyImmediate(c[6]);
        runtime->DestroyImmediate(c[5]->Owner());
    };
    c[31]->onFrame = [this, target = Ref<Normal>(c[35])] {
        if (target) runtime->Destroy(target->Owner());
    };
    auto names = [](std::function<bool(int)> keep) {
        std::string out;
        for (int i = 0; i < 40; ++i)
            if (keep(i)) out += (out.empty() ? "c" : " c") + std::to_string(i);
        return out;
    };
    EXPECT_EQ(OneFrame(), names([](int i) { return i != 6 && (i < 10 || i >= 30); }));
    EXPECT_FALSE(later);
    EXPECT_EQ(OneFrame(), names([](int i) { return (i > 6 && i < 10) || (i >= 30 && i != 35); }));
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(HookLists, UnloadingASceneDuringAFramesHooksStopsOnlyItsComponents) {
    Scene* level = runtime->CreateScene("Level");
    runtime->SetActiveScene(level);
    std::vector<Normal*> inLevel;
    for (int i = 0; i < 20; ++i) inLevel.push_back(Tick<Normal>("l" + std::to_string(i)));
    Scene* other = runtime->CreateScene("Other");
    runtime->SetActiveScene(other);
    auto* unloader = Tick<Early>("u");
    auto* survivor = Tick<Late>("s");
    Frame();
    Ref<Normal> gone = inLevel[3];
    unloader->onFrame = [&] {
        runtime->UnloadScene(level);
        unloader->onFrame = nullptr;
    };
    EXPECT_EQ(OneFrame(), "u s");
    EXPECT_FALSE(gone);
    EXPECT_EQ(OneFrame(), "u s");
    EXPECT_TRUE(Exists(survivor));
}

TEST_F(HookLists, PhaseHandlersAddedOrRemovedDuringTheirPhase) {
    std::vector<std::string> calls;
    std::uint64_t second = 0, added = 0;
    const std::uint64_t first = runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] {
        calls.push_back("first");
        if (!added) added = runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] { calls.push_back("added"); });
        runtime->RemovePhaseHandler(second);  // not yet called this frame: not called at all
    });
    second = runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] { calls.push_back("second"); });
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] { runtime->RemovePhaseHandler(first); });
    Frame();  // removes "first" after it ran
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST_F(HookLists, ObjectsStayInCreationOrderAcrossManyDestroys) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(SceneObject::Create("o" + std::to_string(i)));
    for (int i = 0; i < 100; ++i)
        if (i % 4 != 1) runtime->DestroyImmediate(objects[static_cast<std::size_t>(i)]);
    auto* last = SceneObject::Create("new");
    std::vector<std::string> names;
    for (auto& o : runtime->Objects()) names.push_back(o->Name());
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names.front(), "o1");
    EXPECT_EQ(names[24], "o97");
    EXPECT_EQ(names.back(), "new");
    EXPECT_EQ(runtime->FindObject("o5"), objects[5]);
    EXPECT_EQ(runtime->FindObject("o4"), nullptr);
    runtime->DestroyImmediate(last);
    EXPECT_EQ(runtime->FindObject("new"), nullptr);
}
