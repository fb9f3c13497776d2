#pragma once
// One scheduler per runtime resumes the routines and task continuations of that runtime. It is
// created on first use (a routine, a task, program load) and torn down with the runtime.
//
// Routines pass (FramePhase::Routines, after the per-frame hooks), in this order:
//   1. routines whose wait is due, in the order they began waiting;
//   2. tasks awaiting the next frame;
//   3. the hooks of the layer above (engine/tasks registers them at load): the main-thread queue,
//      drained until empty, and the finished workers joined.
// EndOfFrame pass: routines waiting for the end of the frame. AfterPhysicsStep pass (after each
// physics step): routines waiting for the next physics step.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"

namespace Engine {

class Runtime;

namespace detail {
// Every task frame of a runtime links itself here, so frames still waiting when the runtime ends
// are destroyed with it.
struct TaskFrameLink {
    TaskFrameLink* prev = nullptr;
    TaskFrameLink* next = nullptr;
    std::coroutine_handle<> frame;
};
}  // namespace detail

// What the layer above adds to every scheduler; routines know nothing of it. Engine/tasks sets these
// once at load: the main-thread queue and the worker threads.
struct RoutineSchedulerHooks {
    std::function<void()> afterRoutinesPass;  // last in every Routines pass
    std::function<void()> beforeTeardown;     // first when a scheduler is torn down
    std::function<void()> afterTeardown;      // last, once every routine and task frame is gone
};

class RoutineScheduler {
public:
    static void SetHooks(RoutineSchedulerHooks hooks);

    explicit RoutineScheduler(Runtime& runtime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of a runtime (created on first call; main thread only).
    static RoutineScheduler& Of(Runtime& runtime);
    static RoutineScheduler& Current();

    Runtime& Owner() const { return runtime_; }

    RoutineHandle Start(Component* host, Routine routine);
    void StopAll(const Component* host);
    int Count(const Component* host) const;
    // Routines alive on this runtime (nested ones included).
    std::size_t RoutineCount() const { return routines_; }

    // ---- tasks
    // Resumes `frame` in the next frame's Routines pass unless `life` has expired by then.
    void ResumeNextFrame(std::coroutine_handle<> frame, std::weak_ptr<void> life);
    void LinkTaskFrame(detail::TaskFrameLink* link);
    void UnlinkTaskFrame(detail::TaskFrameLink* link);

    // ---- used by the routine promise and handles
    void Park(detail::RoutinePromise* p);
    void Stop(detail::RoutinePromise* p);
    void StartNested(detail::RoutinePromise* parent, detail::RoutinePromise* child);
    double ScaledNow() const;
    double RealNow() const;

private:
    using Node = detail::RoutinePromise;
    struct TaskWake {
        std::coroutine_handle<> frame;
        std::weak_ptr<void> life;
        std::int64_t readyFrame;
    };

    std::int64_t NextReadyFrame() const;
    bool HostAlive(const Node* p) const;
    void LinkHost(Node* p);
    void UnlinkHost(Node* p);
    void Unpark(Node* p);
    void Resume(Node* p);
    void Destroy(Node* p);
    void Fail(Node* p);
    // 0 waiting, 1 due, 2 the check threw (the routine is stopped)
    int Due(Node* p);
    void RunList(std::vector<Node*>& list, bool poll);
    std::vector<Node*>& ListOf(detail::ListId id);
    void RoutinesPass();
    void RunTaskWakes();

    Runtime& runtime_;
    std::vector<Node*> polled_, endOfFrame_, physics_;
    std::unordered_map<const Component*, Node*> hosts_;
    std::size_t routines_ = 0;
    std::vector<TaskWake> taskWakes_;
    detail::TaskFrameLink* taskFrames_ = nullptr;
    std::uint64_t tokens_[3] = {0, 0, 0};
    std::uint64_t hostToken_ = 0;
};

}  // namespace Engine
