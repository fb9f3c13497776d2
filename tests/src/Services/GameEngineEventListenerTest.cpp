/*
 * Checks the hub that carries engine events and queued actions to the main thread. Each frame it
 * raises OnUpdate and afterwards drains the queue; SingleOnUpdate runs an action at once on the
 * main thread but queues it when called from a worker, while SingleOnNextUpdate queues it here
 * too.
 */
#include "Services/Core/GameEngineEventListener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/WorkerThreads.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

using Services::Core::GameEngineEventListener;

class GameEngineEventListenerTest : public Testing::EngineFixture {
protected:
    // Notes the current thread as the main one; the choice between running at once and queueing
    // depends on it.
    GameEngineEventListenerTest() { Engine::MainThread::Record(); }
};

TEST_F(GameEngineEventListenerTest, WorkerActionRunsAfterOnUpdateInTheNextFrame) {
    std::vector<std::string> order;
    auto& hub = GameEngineEventListener::Instance();
    hub.OnUpdate.Add([&] { order.push_back("update"); });
    Engine::WorkerThreads::Start([&] { GameEngineEventListener::SingleOnUpdate([&] { order.push_back("action"); }); });
    // Waiting for the worker makes sure the action is queued before the frame and that nothing
    // else touches order while it is read.
    ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"update", "action"}));
}

TEST_F(GameEngineEventListenerTest, MainThreadRunsAtOnceAndNestedActionsRunInTheSameDrain) {
    GameEngineEventListener::Instance();
    std::vector<std::string> order;
    GameEngineEventListener::SingleOnUpdate([&] { order.push_back("now"); });
    EXPECT_EQ(order, (std::vector<std::string>{"now"}));
    GameEngineEventListener::SingleOnNextUpdate(nullptr);  // skipped
    GameEngineEventListener::SingleOnNextUpdate([&] {
        order.push_back("first");
        // Queued while the queue is being drained, and still run in that same frame. An action
        // that always queues itself again would therefore keep the drain from ending.
        GameEngineEventListener::SingleOnNextUpdate([&] { order.push_back("nested"); });
    });
    EXPECT_EQ(order.size(), 1u);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"now", "first", "nested"}));
}

TEST_F(GameEngineEventListenerTest, PauseIsRaisedAndADestroyedHubIsRecreated) {
    auto& hub = GameEngineEventListener::Instance();
    std::vector<bool> pauses;
    hub.OnPause.Add([&](bool p) { pauses.push_back(p); });
    runtime->SetPause(true);
    runtime->SetPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // The hub reference dangles from here on; code that may outlive the object has to call
    // Instance again.
    runtime->DestroyImmediate(hub.Owner());
    auto& fresh = GameEngineEventListener::Instance();
    EXPECT_EQ(fresh.Owner()->Name(), "GameEngineEventListener");
    EXPECT_EQ(runtime->FindObject("GameEngineEventListener"), fresh.Owner());
}

TEST_F(GameEngineEventListenerTest, AThrowingSubscriberSkipsTheRestOfThatFrameOnly) {
    auto& hub = GameEngineEventListener::Instance();
    std::vector<std::string> order;
    bool fail = true;
    hub.OnUpdate.Add([&] { order.push_back("first"); });
    hub.OnUpdate.Add([&] {
        order.push_back("second");
        // The exchange clears the flag as it reads it, so the subscriber throws in the first frame
        // only. Its entry is added before the throw and so still appears in the order.
        if (std::exchange(fail, false)) throw std::runtime_error("subscriber failed");
    });
    hub.OnUpdate.Add([&] { order.push_back("third"); });
    GameEngineEventListener::SingleOnNextUpdate([&] { order.push_back("queued"); });
    Frame();
    // "third" is missing because the exception ends the round of subscribers, but the queue is
    // drained all the same, so a faulty subscriber can't hold back queued actions.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception,
                        "GameEngineEventListener.OnFrame on \"GameEngineEventListener\" threw: subscriber failed"),
              1);
    order.clear();
    Frame();  // the game goes on: every subscriber runs again
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}
