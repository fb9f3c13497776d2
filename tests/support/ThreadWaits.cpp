/*
 * WaitFor polls a condition against a steady-clock deadline and JoinWorkers builds on it, while
 * Gate sleeps on a condition variable until opened.
 */
#include "support/ThreadWaits.h"

#include <thread>

#include "engine/tasks/WorkerThreads.h"

namespace Testing {

namespace {
using SteadyClock = std::chrono::steady_clock;
}  // namespace

bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step, std::chrono::milliseconds bound) {
    const auto deadline = SteadyClock::now() + bound;
    // Checked before the deadline, so even a bound of 0 succeeds when the condition already holds.
    while (!done()) {
        if (SteadyClock::now() >= deadline) return false;
        if (step)
            step();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool JoinWorkers(std::chrono::milliseconds bound) {
    return WaitFor(
        [] {
            Engine::WorkerThreads::Reap();
            return Engine::WorkerThreads::Count() == 0;
        },
        {}, bound);
}

void Gate::Open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    // Notified after the lock is released, so woken threads need not wait for it.
    opened_.notify_all();
}

bool Gate::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool Gate::Wait(std::chrono::milliseconds bound) const {
    std::unique_lock lock(mutex_);
    // The condition makes an already open gate return at once and ignores spurious wake-ups.
    return opened_.wait_for(lock, bound, [this] { return open_; });
}

}  // namespace Testing
