// The load queue with a scripted engine behaviour: mean progress and the end of every load.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "CommonCode/Packages/SceneLoader/LoadingQueryManager.h"
#include "support/EngineFixture.h"

using namespace Packages::SceneLoader;

namespace {
// Tests change done and progress between frames, and the queue sees the new values when it next
// asks.
struct ScriptedOperation : IAsyncOperation {
    bool done = false;
    float progress = 0.0f;
    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    int Priority() const override { return 0; }
};
struct ScriptedBehaviour : ILoadingBehaviour {
    std::map<std::string, std::shared_ptr<ScriptedOperation>> ops;
    std::vector<std::string> immediate;
    // The operation is also kept under its scene name so a test can steer it later. A second
    // request for the same name would replace the entry in ops.
    std::shared_ptr<IAsyncOperation> CreateOperation(const SceneLoadingRequestData& r) override {
        auto op = std::make_shared<ScriptedOperation>();
        ops[r.sceneName] = op;
        return op;
    }
    void LoadScene(const SceneLoadingRequestData& r) override { immediate.push_back(r.sceneName); }
    std::shared_ptr<IAsyncOperation> UnloadSceneAsync(const std::string&) override { return nullptr; }
};
}  // namespace

// Wires a real queue and progress handler to the scripted behaviour and collects what they report,
// in order, in reports and loaded.
class LoadingQueryTest : public Testing::EngineFixture {
protected:
    LoadingQueryTest() {
        handler->OnProgressUpdated.Add([this](float p) { reports.push_back(p); });
        queue->OnAsyncSceneLoaded.Add([this](std::string n) { loaded.push_back(n); });
    }
    std::shared_ptr<LoadingProgressHandler> handler = std::make_shared<LoadingProgressHandler>();
    std::shared_ptr<ScriptedBehaviour> behaviour = std::make_shared<ScriptedBehaviour>();
    // Members are initialized in declaration order, so handler and behaviour have to stay above
    // the queue that receives them.
    std::shared_ptr<LoadingQueryManager> queue = std::make_shared<LoadingQueryManager>(handler, behaviour);
    std::vector<float> reports;
    std::vector<std::string> loaded;
};

TEST_F(LoadingQueryTest, MeanProgressOfRunningLoads) {
    queue->AddRequest({"A", Engine::LoadSceneMode::Additive, true});
    queue->AddRequest({"B", Engine::LoadSceneMode::Additive, true});
    EXPECT_TRUE(queue->IsActive());
    behaviour->ops["A"]->progress = 0.5f;
    behaviour->ops["B"]->progress = 0.9f;
    Frame();
    ASSERT_FALSE(reports.empty());
    // The mean of the two running loads: (0.5 + 0.9) / 2 = 0.7.
    EXPECT_FLOAT_EQ(reports.back(), 0.7f);
    EXPECT_FLOAT_EQ(handler->Progress(), 0.7f);

    // A ends while its progress is still 0.5. If its entry stayed, the next mean would be (0.5 +
    // 1.0) / 2 = 0.75 instead of 1.0.
    behaviour->ops["A"]->done = true;
    Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{"A"});
    EXPECT_TRUE(queue->IsActive());
    behaviour->ops["B"]->progress = 1.0f;
    Frame();
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);  // A's entry is gone from the mean
    behaviour->ops["B"]->done = true;
    Frame();
    EXPECT_FALSE(queue->IsActive());
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(LoadingQueryTest, ImmediateLoadsAreUntrackedAndAnAlreadyDoneOperationStillEnds) {
    // The last value, false, asks for an immediate load, which goes through LoadScene and yields
    // no operation to follow.
    queue->AddRequest({"Now", Engine::LoadSceneMode::Additive, false});
    EXPECT_EQ(behaviour->immediate, std::vector<std::string>{"Now"});
    EXPECT_FALSE(queue->IsActive());

    auto done = std::make_shared<ScriptedOperation>();
    // Finished before the request is even made, so there is no later change for the queue to wait
    // for.
    done->done = true;
    struct DoneBehaviour : ScriptedBehaviour {
        std::shared_ptr<ScriptedOperation> op;
        std::shared_ptr<IAsyncOperation> CreateOperation(const SceneLoadingRequestData&) override { return op; }
    };
    auto b = std::make_shared<DoneBehaviour>();
    b->op = done;
    auto q = std::make_shared<LoadingQueryManager>(handler, b);
    int ended = 0;
    q->OnAsyncSceneLoaded.Add([&](std::string) { ++ended; });
    // No frame runs before the checks, so the end must be reported within AddRequest itself.
    // Adding the load to the running set after that would leave the queue active, with no further
    // end to clear it.
    q->AddRequest({"Instant", Engine::LoadSceneMode::Additive, true});
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(q->IsActive());  // not left behind in the running set
}

TEST_F(LoadingQueryTest, QueueOutlivedByItsTasksStopsQuietly) {
    queue->AddRequest({"A", Engine::LoadSceneMode::Additive, true});
    // This drops the fixture's pointer while A is still running. The frames that follow give
    // leftover tasks a chance to run, and they must stop without logging a failure.
    queue.reset();
    Frames(2);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}
