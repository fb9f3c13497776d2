#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routines/RoutineScheduler.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/WorkerThreads.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

using namespace Engine;

namespace {

class Tasks : public Testing::EngineFixture {
protected:
    Tasks() : mainId(std::this_thread::get_id()) { RoutineScheduler::Of(*runtime); }
    std::thread::id mainId;
};

struct Trace {
    std::vector<std::string> marks;
    std::vector<std::thread::id> threads;
    void Add(const std::string& s) {
        marks.push_back(s + "@" + std::to_string(Time::FrameCount()));
        threads.push_back(std::this_thread::get_id());
    }
};

Task<int> Twice(Trace* t, Task<int> input) {
    t->Add("start");
    int v = co_await input;
    t->Add("got " + std::to_string(v));
    co_await NextFrame{};
    t->Add("next");
    co_return v * 2;
}

TEST_F(Tasks, ContinuationsRunOnTheMainThreadInTheFrameLoop) {
    Trace t;
    TaskCompletionSource<int> source;
    Task<int> result = Twice(&t, source.GetTask());
    EXPECT_EQ(t.marks, std::vector<std::string>{"start@0"});  // started at once
    Frame();
    EXPECT_FALSE(result.IsDone());

    // completed from a worker thread: the awaiting code still resumes on the main thread
    WorkerThreads::Start([source]() mutable { source.TrySetResult(21); });
    ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
    EXPECT_EQ(t.marks.size(), 1u);
    Frame();
    EXPECT_EQ(t.marks, (std::vector<std::string>{"start@0", "got 21@1"}));
    Frame();
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(result.Result(), 42);
    EXPECT_EQ(t.marks.back(), "next@2");
    for (auto id : t.threads) EXPECT_EQ(id, mainId);

    // awaiting a task that is already complete goes on at once
    Trace t2;
    Task<int> done = Twice(&t2, FromResult(5));
    EXPECT_EQ(t2.marks, (std::vector<std::string>{"start@3", "got 5@3"}));
    Frame();
    EXPECT_EQ(done.Result(), 10);
}

Task<void> AwaitAndMark(Trace* t, Task<void> a, const char* name) {
    co_await a;
    t->Add(name);
}

TEST_F(Tasks, CompletionInsideAFrameResumesInThatFramesPassOrTheNext) {
    Trace t;
    TaskCompletionSource<void> s1, s2;
    auto a = AwaitAndMark(&t, s1.GetTask(), "a");
    auto b = AwaitAndMark(&t, s2.GetTask(), "b");
    // completed by code resumed in the Routines pass: the same pass's drain
    auto completer = [](TaskCompletionSource<void> s) -> Task<void> {
        co_await NextFrame{};
        s.TrySetResult();
    };
    auto c = completer(s1);
    // completed at the end of the frame: the next frame's pass
    auto h = runtime->AddPhaseHandler(FramePhase::EndOfFrame, [&] { s2.TrySetResult(); });
    Frame();
    runtime->RemovePhaseHandler(h);
    Frame();
    EXPECT_EQ(t.marks, (std::vector<std::string>{"a@0", "b@1"}));
    EXPECT_FALSE(s1.TrySetResult());  // once only
}

TEST_F(Tasks, WhenAllWaitsForEveryTaskAndKeepsOrder) {
    TaskCompletionSource<int> a, b;
    auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    b.TrySetResult(2);
    Frame();
    EXPECT_FALSE(all.IsDone());
    a.TrySetResult(1);
    Frame();
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    // a failure is reported only once every task has completed
    TaskCompletionSource<void> c;
    TaskCompletionSource<int> d;
    auto mixed = WhenAll(c.GetTask(), d.GetTask());
    c.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    Frames(2);
    EXPECT_FALSE(mixed.IsDone());
    d.TrySetCanceled();
    Frame();
    ASSERT_TRUE(mixed.IsFaulted());
    EXPECT_THROW(mixed.Result(), std::runtime_error);
    EXPECT_EQ(log.Failures(), 0);  // observed: nothing logged
}

Task<void> Fails(bool wait) {
    if (wait) co_await NextFrame{};
    throw std::runtime_error("boom");
}

Task<void> Catches(Trace* t) {
    try {
        co_await Fails(true);
    } catch (const std::runtime_error& e) {
        t->Add(e.what());
    }
}

TEST_F(Tasks, EscapingExceptionsAreLoggedNeverLost) {
    Fails(true).Forget();
    EXPECT_EQ(log.Count(LogLevel::Exception), 0);
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Exception, "Unhandled exception of the async run: boom"), 1);

    Fails(false).Forget();  // failed before Forget was called
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 2);

    { auto dropped = Fails(false); }  // dropped unobserved
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 3);

    Trace t;
    auto c = Catches(&t);
    Frames(3);
    EXPECT_EQ(t.marks, std::vector<std::string>{"boom@1"});  // resumed in the pass where the inner task failed
    EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 3);    // awaited and caught: not logged
}

// Each worker waits for the test to open its gate, so every step below holds under any interleaving.
Task<void> TwoWorkerSteps(Trace* tr, std::thread::id* workerId, Testing::Gate* first, Testing::Gate* second) {
    // Named before the awaits (scripts/check-coroutines.sh).
    auto firstStep = RunOnWorker([workerId, first] {
        *workerId = std::this_thread::get_id();
        if (!first->Wait()) throw std::runtime_error("the first worker was never released");
        return 7;
    });
    int v = co_await firstStep;
    tr->Add("value " + std::to_string(v));
    auto secondStep = RunOnWorker([second]() -> int {
        if (!second->Wait()) throw std::runtime_error("the second worker was never released");
        throw std::runtime_error("worker failed");
    });
    try {
        co_await secondStep;
    } catch (const std::exception& e) {
        tr->Add(e.what());
    }
}

TEST_F(Tasks, WorkerResultReachesTheMainThread) {
    std::thread::id workerId;
    Trace t;
    Testing::Gate first, second;
    auto task = TwoWorkerSteps(&t, &workerId, &first, &second);
    Frame();
    EXPECT_TRUE(t.marks.empty());  // the worker has not answered: the coroutine waits
    first.Open();
    ASSERT_TRUE(Testing::JoinWorkers()) << "the first worker never finished";
    EXPECT_NE(workerId, mainId);
    Frame();  // resumes here, and starts the second worker
    EXPECT_EQ(t.marks, std::vector<std::string>{"value 7@1"});
    Frame();
    EXPECT_EQ(t.marks.size(), 1u);
    second.Open();
    ASSERT_TRUE(Testing::JoinWorkers()) << "the second worker never finished";
    Frame();
    EXPECT_EQ(t.marks, (std::vector<std::string>{"value 7@1", "worker failed@3"}));
    for (auto id : t.threads) EXPECT_EQ(id, mainId);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

// A worker's task that is already complete when awaited goes on at once, on the awaiting (main)
// thread, within the call.
TEST_F(Tasks, AWorkerTaskCompleteBeforeItIsAwaitedGoesOnAtOnce) {
    Task<int> done = RunOnWorker([] { return 21; });
    ASSERT_TRUE(Testing::JoinWorkers()) << "the worker never finished";
    ASSERT_TRUE(done.IsDone());
    Trace t;
    Task<int> twice = Twice(&t, done);
    EXPECT_EQ(t.marks, (std::vector<std::string>{"start@0", "got 21@0"}));
    EXPECT_EQ(t.threads.back(), mainId);
    Frame();
    EXPECT_EQ(twice.Result(), 42);
}

// Many workers finish while the main thread awaits them one after the other and steps frames: some
// are complete when awaited, some are not; every result arrives once, on the main thread.
Task<long> SumOfWorkers(int count, std::vector<std::thread::id>* resumedOn) {
    std::vector<Task<long>> work;
    for (int i = 0; i < count; ++i) work.push_back(RunOnWorker([i] { return static_cast<long>(i); }));
    long sum = 0;
    for (auto& w : work) {
        sum += co_await w;
        resumedOn->push_back(std::this_thread::get_id());
    }
    co_return sum;
}

TEST_F(Tasks, WorkerStress) {
    constexpr int kWorkers = 64;
    std::vector<std::thread::id> resumedOn;
    std::atomic<int> queued{0};
    // workers that hand actions to the main thread while it drains
    for (int i = 0; i < 8; ++i)
        WorkerThreads::Start([&queued] {
            for (int k = 0; k < 50; ++k) MainThread::Enqueue([&queued] { ++queued; });
        });
    auto sum = SumOfWorkers(kWorkers, &resumedOn);
    ASSERT_TRUE(Testing::WaitFor([&] { return sum.IsDone() && queued == 400; }, [&] { Frame(); }))
        << "results arrived: " << resumedOn.size() << " of " << kWorkers << ", actions: " << queued.load();
    EXPECT_EQ(sum.Result(), kWorkers * (kWorkers - 1) / 2);
    ASSERT_EQ(resumedOn.size(), static_cast<std::size_t>(kWorkers));
    for (auto id : resumedOn) EXPECT_EQ(id, mainId);
    ASSERT_TRUE(Testing::JoinWorkers());
}

// ---------------------------------------------------------------- main-thread queue

TEST_F(Tasks, QueueRunsInOrderAndDrainsWhatIsAddedWhileDraining) {
    std::vector<std::string> order;
    WorkerThreads::Start([&order] {
        for (int i = 0; i < 3; ++i) MainThread::Enqueue([&order, i] { order.push_back("w" + std::to_string(i)); });
    });
    ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
    MainThread::Enqueue([&order] {
        order.push_back("m");
        MainThread::Enqueue([&order] { order.push_back("added while draining"); });
        throw std::runtime_error("action failed");
    });
    MainThread::Enqueue([&order] { order.push_back("after failure"); });
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"w0", "w1", "w2", "m", "after failure", "added while draining"}));
    EXPECT_EQ(log.Count(LogLevel::Exception, "action failed"), 1);
    EXPECT_EQ(MainThread::Pending(), 0u);
}

TEST_F(Tasks, RunOrEnqueueQueuesUntilTheMainThreadIsRecorded) {
    std::vector<std::string> order;
    EXPECT_FALSE(MainThread::IsRecorded());
    MainThread::RunOrEnqueue([&] { order.push_back("before load"); });
    EXPECT_TRUE(order.empty());

    runtime->NotifyFirstSceneLoaded();  // program load records the main thread
    EXPECT_TRUE(MainThread::IsMainThread());
    MainThread::RunOrEnqueue([&] { order.push_back("now"); });
    EXPECT_EQ(order, std::vector<std::string>{"now"});

    bool workerIsMain = true;
    WorkerThreads::Start([&] {
        workerIsMain = MainThread::IsMainThread();
        MainThread::RunOrEnqueue([&] { order.push_back("from worker"); });
    });
    ASSERT_TRUE(Testing::JoinWorkers()) << "a worker thread never finished";
    EXPECT_FALSE(workerIsMain);
    EXPECT_EQ(order.size(), 1u);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"now", "before load", "from worker"}));

    // a runtime that ends clears the id and drops what is left
    MainThread::Enqueue([] {});
    runtime.reset();
    EXPECT_FALSE(MainThread::IsRecorded());
    EXPECT_EQ(MainThread::Pending(), 0u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Main-thread actions dropped at shutdown: 1"));
    runtime = std::make_unique<Runtime>();
}

TEST_F(Tasks, TeardownDestroysWaitingTasks) {
    TaskCompletionSource<int> never;
    Trace t;
    auto waiting = Twice(&t, never.GetTask());
    auto nextFrame = [](int* seen) -> Task<void> {
        co_await NextFrame{};
        ++*seen;
    };
    int seen = 0;
    auto nf = nextFrame(&seen);
    runtime.reset();  // frames freed (the sanitizer checks for leaks)
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(waiting.IsDone());
    runtime = std::make_unique<Runtime>();
}

}  // namespace
