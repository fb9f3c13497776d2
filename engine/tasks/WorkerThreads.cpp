/*
 * Runs each piece of blocking work on a thread of its own and keeps the thread in one
 * mutex-guarded list until it is joined. Start adds entries, the worker sets its done flag as its
 * last step, and Reap or JoinAll moves entries out under the lock and joins them after releasing
 * it.
 */
#include "engine/tasks/WorkerThreads.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Debug.h"

namespace Engine {

namespace {
// The flag is shared with the running thread, so it stays valid while the entry moves between
// vectors.
struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};
struct Workers {
    std::mutex mutex;
    std::vector<Worker> list;
};
Workers& State() {
    static Workers w;
    return w;
}
}  // namespace

void WorkerThreads::Start(std::function<void()> work) {
    if (!work) return;
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread t([work = std::move(work), done]() mutable {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException("Unknown exception on a worker thread", "unknown");
        }
        work = nullptr;  // captures die on the worker, before it counts as done
        done->store(true);
    });
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.list.push_back({std::move(t), std::move(done)});
}

void WorkerThreads::JoinAll() {
    auto& s = State();
    // Joined workers may have started others, so the loop swaps the list out again until it is
    // empty. Joining under the lock would deadlock with a worker waiting in Start.
    for (;;) {
        std::vector<Worker> list;
        {
            std::lock_guard lock(s.mutex);
            list.swap(s.list);
        }
        if (list.empty()) return;
        for (auto& w : list)
            if (w.thread.joinable()) w.thread.join();
    }
}

void WorkerThreads::Reap() {
    auto& s = State();
    std::vector<Worker> finished;
    {
        std::lock_guard lock(s.mutex);
        if (s.list.empty()) return;
        for (auto it = s.list.begin(); it != s.list.end();) {
            if (it->done->load()) {
                finished.push_back(std::move(*it));
                it = s.list.erase(it);
            } else {
                ++it;
            }
        }
    }
    // These threads have already set done, so each join waits only for the thread's exit.
    for (auto& w : finished)
        if (w.thread.joinable()) w.thread.join();
}

std::size_t WorkerThreads::Count() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.list.size();
}

}  // namespace Engine
