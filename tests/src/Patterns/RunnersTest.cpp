/*
 * Checks delayed actions and interval events by stepping frames of fixed length and recording when
 * the callbacks run. Delayed actions run as routines on one shared object that is kept across
 * scene loads, so they depend neither on the object that was active when they were started nor on
 * its scene. The update manager raises one event per frame and two at longer intervals, and only
 * these two stop with game time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CommonCode/Patterns/StaticCoroutine.h"
#include "CommonCode/Patterns/UpdateManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "support/EngineFixture.h"

using Olm::Portable::StaticCoroutine;

class RunnersFixture : public Testing::EngineFixture {};

TEST_F(RunnersFixture, DelayedActionWaitsForScaledTime) {
    int runs = 0;
    auto action = [&] { ++runs; };
    StaticCoroutine::DelayedAction(action, 0.5);
    // The same callable is queued again to show that requests are not merged.
    StaticCoroutine::DelayedAction(action, 0.5);
    ASSERT_TRUE(StaticCoroutine::HasInstance());
    EXPECT_EQ(StaticCoroutine::Instance()->Owner()->Name(), "~StaticCoroutine");
    EXPECT_TRUE(StaticCoroutine::Instance()->Owner()->KeepAcrossLoads());

    runtime->Time().timeScale = 0.0f;
    Frames(120);
    EXPECT_EQ(runs, 0) << "paused game time delays the action";
    runtime->Time().timeScale = 1.0f;
    // 20 frames are about 0.33 s, short of the delay; 20 more make about 0.67 s, past it.
    Frames(20);
    EXPECT_EQ(runs, 0);
    Frames(20);
    EXPECT_EQ(runs, 2) << "the same action twice runs twice";
}

TEST_F(RunnersFixture, RoutinesSurviveSceneChangesAndTheirStarter) {
    Engine::SceneManager scenes(*runtime);
    scenes.AddScene("A", [](Engine::Scene&) { Engine::SceneObject::Create("Starter"); });
    scenes.AddScene("B", [](Engine::Scene&) {});
    scenes.LoadScene("A");
    Frame();
    Engine::SceneObject* starter = runtime->FindObject("Starter");
    ASSERT_NE(starter, nullptr);
    bool ran = false;
    StaticCoroutine::DelayedAction([&] { ran = true; }, 0.2);
    // Switching the starter off and then leaving its scene would end a routine that ran on it.
    starter->SetActive(false);
    scenes.LoadScene("B");
    Frames(30);
    EXPECT_TRUE(ran);

    Engine::RoutineHandle done = StaticCoroutine::DelayedAction([] {}, 0.0);
    // A zero delay still runs as a routine; it is over within two frames. Stopping its finished
    // handle must be harmless.
    Frames(2);
    EXPECT_FALSE(done.IsRunning());
    EXPECT_NO_THROW(StaticCoroutine::Stop(done));
    bool stopped = true;
    // The action would clear the flag after 0.1 s, and the 20 frames below last about 0.33 s.
    Engine::RoutineHandle h = StaticCoroutine::DelayedAction([&] { stopped = false; }, 0.1);
    StaticCoroutine::Stop(h);
    Frames(20);
    EXPECT_TRUE(stopped);
}

TEST_F(RunnersFixture, UpdateManagerIntervals) {
    auto* m = Extensions::UpdateManager::Instance();
    std::vector<int> frames, logic, actions;
    // Declared outside the loop because the three callbacks record it by reference.
    int frame = 0;
    m->FrameUpdate.Add([&] { frames.push_back(frame); });
    m->LogicUpdate.Add([&] { logic.push_back(frame); });
    m->ActionsUpdate.Add([&] { actions.push_back(frame); });
    // Collects the distinct distances between calls, so a set of one value proves a constant
    // interval.
    const auto gaps = [](const std::vector<int>& at) {
        std::set<int> out;
        for (std::size_t i = 1; i < at.size(); ++i) out.insert(at[i] - at[i - 1]);
        return out;
    };
    // 600 frames of 1/60 s: the first after more than 0.7 s is the 43rd, after more than 0.1 s the 7th.
    for (frame = 0; frame < 600; ++frame) Frame(1.0f / 60.0f);
    EXPECT_EQ(frames.size(), 600u);
    ASSERT_FALSE(logic.empty());
    EXPECT_EQ(logic[0], 0) << "the first frame raises all three";
    EXPECT_EQ(actions[0], 0);
    EXPECT_EQ(gaps(logic), std::set<int>{43});
    EXPECT_EQ(gaps(actions), std::set<int>{7});
    EXPECT_EQ(logic.size(), 14u);  // frames 0, 43, ..., 559
    // Frames 0, 7, ..., 595, which is 85 steps of 7 after the first.
    EXPECT_EQ(actions.size(), 86u);

    // 60 frames are a full second of real time, longer than both intervals, yet only the per-frame
    // event goes on.
    runtime->Time().timeScale = 0.0f;
    std::size_t l = logic.size(), a = actions.size(), f = frames.size();
    Frames(60);
    EXPECT_EQ(logic.size(), l);
    EXPECT_EQ(actions.size(), a);
    EXPECT_EQ(frames.size(), f + 60);
}
