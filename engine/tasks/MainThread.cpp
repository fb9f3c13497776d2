#include "engine/tasks/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tasks/WorkerThreads.h"

namespace Engine {

namespace {
struct QueueState {
    std::mutex mutex;
    std::deque<MainThread::Action> actions;
    std::atomic<std::thread::id> mainId{std::thread::id()};
};
QueueState& State() {
    static QueueState s;
    return s;
}
// Each runtime's scheduler drains the queue at the end of its Routines pass. At its teardown the
// workers are joined first (they deliver into the queue) and what is still queued is dropped last.
void AfterRoutinesPass() {
    MainThread::Drain();
    WorkerThreads::Reap();
}
void AfterTeardown() {
    if (auto dropped = MainThread::DropPending())
        Debug::LogWarning("Main-thread actions dropped at shutdown: " + std::to_string(dropped));
    MainThread::Clear();
}
// The id is recorded once the first scene has loaded; from then on the scheduler drains the queue.
const bool g_hooked = [] {
    Runtime::AddProgramLoadHook([] {
        MainThread::Record();
        if (Runtime::HasCurrent()) RoutineScheduler::Of(Runtime::Current());
    });
    RoutineScheduler::SetHooks({AfterRoutinesPass, WorkerThreads::JoinAll, AfterTeardown});
    return true;
}();
}  // namespace

void MainThread::Enqueue(Action action) {
    if (!action) return;
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.actions.push_back(std::move(action));
}

void MainThread::RunOrEnqueue(Action action) {
    if (!action) return;
    if (IsMainThread()) {
        action();
        return;
    }
    Enqueue(std::move(action));
}

bool MainThread::IsMainThread() {
    auto id = State().mainId.load();
    return id != std::thread::id() && id == std::this_thread::get_id();
}

bool MainThread::IsRecorded() { return State().mainId.load() != std::thread::id(); }

void MainThread::Record() { State().mainId = std::this_thread::get_id(); }

void MainThread::Clear() { State().mainId = std::thread::id(); }

std::size_t MainThread::Drain() {
    auto& s = State();
    std::size_t ran = 0;
    for (;;) {
        Action next;
        {
            std::lock_guard lock(s.mutex);
            if (s.actions.empty()) break;
            next = std::move(s.actions.front());
            s.actions.pop_front();
        }
        ++ran;
        try {
            next();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception in a main-thread action", "unknown");
        }
    }
    return ran;
}

std::size_t MainThread::Pending() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.actions.size();
}

std::size_t MainThread::DropPending() {
    auto& s = State();
    std::deque<Action> dropped;
    {
        std::lock_guard lock(s.mutex);
        dropped.swap(s.actions);
    }
    return dropped.size();
}

}  // namespace Engine
