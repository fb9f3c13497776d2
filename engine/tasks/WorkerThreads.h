#pragma once
// Worker threads for blocking work. A worker never touches game state: it hands its result to the
// main thread through the main-thread queue (RunOnWorker in Task.h does that for you).
#include <cstddef>
#include <functional>

namespace Engine {

class WorkerThreads {
public:
    // Runs `work` on a new worker thread. An exception escaping it is logged.
    static void Start(std::function<void()> work);
    // Main thread: waits until every worker started so far (and any they start) has finished.
    // Tests use it to join deterministically; runtime teardown calls it before dropping the queue.
    static void JoinAll();
    // Joins the workers that have finished (called once per frame).
    static void Reap();
    // Workers started and not yet joined.
    static std::size_t Count();
};

}  // namespace Engine
