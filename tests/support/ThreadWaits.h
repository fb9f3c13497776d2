#pragma once
// Bounded waits for tests that wait for another thread. Each gives up after a wall-clock bound and
// answers false, so the test fails with its own message instead of hanging until the ctest time-out.
// The bound is generous (a loaded machine, a sanitizer): it never decides whether a sound test passes.
//
//   Testing::Gate release;
//   auto t = RunOnWorker([&release] { if (!release.Wait()) throw std::runtime_error("never released"); });
//   ...
//   release.Open();
//   ASSERT_TRUE(Testing::JoinWorkers()) << "a worker is still running";
//   ASSERT_TRUE(Testing::WaitFor([&] { return t.IsDone(); }, [&] { Frame(); })) << "the task never completed";
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace Testing {

inline constexpr std::chrono::milliseconds kThreadWaitBound{30000};

// Calls `step` (a frame, say; nothing when empty) until `done()` holds; false when the bound ran out.
bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step = {},
             std::chrono::milliseconds bound = kThreadWaitBound);

// Joins every engine worker thread started so far (and those they start); false when one still runs
// after the bound (it is left running).
bool JoinWorkers(std::chrono::milliseconds bound = kThreadWaitBound);

// A one-way flag: one thread opens it, any thread waits for it with a bound.
class Gate {
public:
    void Open();
    bool IsOpen() const;
    // False when the bound ran out before the gate opened.
    bool Wait(std::chrono::milliseconds bound = kThreadWaitBound) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool open_ = false;
};

}  // namespace Testing
