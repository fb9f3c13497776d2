#pragma once
// The main thread and its action queue. Work from other threads reaches the main thread only here.
//
// - Enqueue may be called from any thread; the actions run on the main thread, first in first out,
//   when the routine scheduler drains the queue once per frame in the Routines phase. A drain runs
//   until the queue is empty, so actions added while draining run in the same drain.
// - The main thread id is recorded at program load (the runtime's program-load hook). Until then it
//   is "none": IsMainThread() answers false everywhere and RunOrEnqueue always queues.
// - When a runtime is torn down the id goes back to "none" and actions still queued are dropped
//   (with a warning), so one run never executes another run's leftovers.
#include <cstddef>
#include <functional>

namespace Engine {

class MainThread {
public:
    using Action = std::function<void()>;

    // Any thread. Runs `action` on the main thread in the next drain.
    static void Enqueue(Action action);
    // Runs `action` at once when called on the main thread, else queues it.
    static void RunOrEnqueue(Action action);

    static bool IsMainThread();
    static bool IsRecorded();
    // Records the calling thread as the main thread (program load does this).
    static void Record();
    // Back to "none".
    static void Clear();

    // Main thread: runs queued actions until the queue is empty; returns how many ran. An action
    // that throws is logged and the drain goes on.
    static std::size_t Drain();
    static std::size_t Pending();
    // Drops every queued action; returns how many.
    static std::size_t DropPending();
};

}  // namespace Engine
