#pragma once
// Asynchronous tasks: coroutines whose continuations run on the main thread inside the frame loop.
//
//   Task<int> LoadCount() {
//       co_await NextFrame{};              // resumes in the next frame's Routines pass
//       int n = co_await RunOnWorker([] { return CountRowsBlocking(); });
//       co_return n;
//   }
//   LoadCount().Forget();                   // an escaping exception is logged, never lost
//
// Rules (see docs/routines-and-tasks.md):
// - A task starts at once: calling the coroutine runs its body up to its first real suspension.
// - Awaiting a task that is already complete goes on at once. Otherwise the awaiting coroutine is
//   resumed through the main-thread queue when the task completes, whichever thread completed it:
//   in this frame's Routines pass when that has not run yet (or is running), else in the next one.
// - `co_await NextFrame{}` resumes in the next frame's Routines pass.
// - An exception escaping a task is stored and rethrown to whoever awaits it or reads Result().
//   When nobody will: Forget() logs it as an unhandled exception of the async run as soon as the
//   task fails; a failed task dropped without being observed is logged when its last handle goes.
// - Task frames still waiting when the runtime ends are destroyed with it.
// - A coroutine lambda's captures die with the lambda: give coroutines their data as parameters.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/WorkerThreads.h"

namespace Engine {

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

// The error a canceled task completes with.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

namespace detail {

// Logs an exception nobody observed as an unhandled exception of the async run.
void LogUnhandledTaskException(const std::exception_ptr& error);

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    bool IsDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    bool IsCanceled() const {
        std::lock_guard lock(mutex_);
        return canceled_;
    }
    // False when already done (the caller goes on at once).
    bool AddWaiter(std::coroutine_handle<> frame, std::weak_ptr<void> life);
    // Runs `fn` on the main thread after completion (through the queue; at once when done).
    void OnCompleted(std::function<void()> fn);
    void MarkObserved() {
        std::lock_guard lock(mutex_);
        observed_ = true;
    }
    void Forget();
    // Completes the task; false when it was already complete. `setValue` runs under the lock.
    bool Complete(std::exception_ptr error, bool canceled, const std::function<void()>& setValue);

protected:
    mutable std::mutex mutex_;

private:
    bool done_ = false;
    bool canceled_ = false;
    bool observed_ = false;
    bool forgotten_ = false;
    std::exception_ptr error_;
    std::vector<std::pair<std::coroutine_handle<>, std::weak_ptr<void>>> waiters_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};
template <>
class TaskState<void> : public TaskStateBase {};

template <class T>
T TakeResult(TaskState<T>& s) {
    s.MarkObserved();
    if (auto e = s.Error()) std::rethrow_exception(e);
    if constexpr (!std::is_void_v<T>) {
        return *s.value;
    }
}

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    std::weak_ptr<void> life;
    bool await_ready() const {
        if (!state) throw std::logic_error("Awaiting an empty task");
        return state->IsDone();
    }
    bool await_suspend(std::coroutine_handle<> h) { return state->AddWaiter(h, life); }
    T await_resume() { return TakeResult(*state); }
};

struct NextFrameAwaiter {
    std::weak_ptr<void> life;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { RoutineScheduler::Current().ResumeNextFrame(h, life); }
    void await_resume() const noexcept {}
};

class TaskPromiseBase {
public:
    TaskPromiseBase() : scheduler_(&RoutineScheduler::Current()) {}
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { scheduler_->UnlinkTaskFrame(&link_); }

    std::suspend_never initial_suspend() noexcept { return {}; }

    NextFrameAwaiter await_transform(NextFrame) const { return NextFrameAwaiter{life_}; }
    template <class U>
    TaskAwaiter<U> await_transform(Task<U>& t) const;
    template <class U>
    TaskAwaiter<U> await_transform(Task<U>&& t) const;

protected:
    void Link(std::coroutine_handle<> frame) {
        link_.frame = frame;
        scheduler_->LinkTaskFrame(&link_);
    }
    RoutineScheduler* scheduler_;
    TaskFrameLink link_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

template <class T>
class TaskPromise;

template <class T>
struct TaskFinalAwaiter {
    TaskPromise<T>* p;
    bool await_ready() noexcept;
    void await_suspend(std::coroutine_handle<>) noexcept {}
    void await_resume() noexcept {}
};

template <class T>
class TaskPromiseCommon : public TaskPromiseBase {
public:
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::exception_ptr error;

    Task<T> get_return_object();
    TaskFinalAwaiter<T> final_suspend() noexcept { return {static_cast<TaskPromise<T>*>(this)}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
class TaskPromise : public TaskPromiseCommon<T> {
public:
    TaskPromise() { this->Link(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    std::optional<T> value;
};

template <>
class TaskPromise<void> : public TaskPromiseCommon<void> {
public:
    TaskPromise() { this->Link(std::coroutine_handle<TaskPromise>::from_promise(*this)); }
    void return_void() noexcept {}
};

template <class T>
bool TaskFinalAwaiter<T>::await_ready() noexcept {
    // the body's locals are gone: complete, then let the frame free itself
    auto state = p->state;
    if constexpr (std::is_void_v<T>) {
        state->Complete(p->error, false, {});
    } else {
        auto* promise = p;
        state->Complete(p->error, false, [&] {
            if (!promise->error) state->value = std::move(promise->value);
        });
    }
    return true;
}

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->IsDone(); }
    bool IsFaulted() const { return IsDone() && state_->Error() && !state_->IsCanceled(); }
    bool IsCanceled() const { return IsDone() && state_->IsCanceled(); }
    bool IsCompletedSuccessfully() const { return IsDone() && !state_->Error(); }
    // The stored error (marks it observed).
    std::exception_ptr Exception() const {
        if (!state_) return nullptr;
        state_->MarkObserved();
        return state_->Error();
    }
    // The result of a completed task; rethrows its error. Throws std::logic_error while not done.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not completed");
        return detail::TakeResult(*state_);
    }
    // Runs `fn` on the main thread once the task completes (through the queue).
    void OnCompleted(std::function<void()> fn) const {
        if (state_) state_->OnCompleted(std::move(fn));
    }
    // Nobody awaits this task: an exception escaping it is logged as an unhandled exception of the
    // async run.
    void Forget() const {
        if (state_) state_->Forget();
    }

    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->Complete(std::move(e), false, {});
        return Task(std::move(s));
    }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// A completed task.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto s = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    s->Complete(nullptr, false, [&] { s->value.emplace(std::forward<T>(value)); });
    return Task<std::decay_t<T>>(std::move(s));
}
Task<void> CompletedTask();

// The producer side of a task completed by hand (from any thread).
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state_); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return state_->Complete(nullptr, false, [&] { state_->value.emplace(std::move(value)); });
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return state_->Complete(nullptr, false, {}); }
    bool TrySetException(std::exception_ptr e) { return state_->Complete(std::move(e), false, {}); }
    bool TrySetCanceled() { return state_->Complete(std::make_exception_ptr(TaskCanceledError()), true, {}); }
    bool IsDone() const { return state_->IsDone(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// ---------------------------------------------------------------- when-all

// Completes when every task has completed; then rethrows the first failure in list order.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    std::vector<T> out;
    out.reserve(tasks.size());
    for (auto& t : tasks) out.push_back(t.Result());
    co_return out;
}

namespace detail {
template <class T>
Task<void> Discard(Task<T> t) {
    co_await t;
}
}  // namespace detail

template <class T, class U, class... Rest>
Task<void> WhenAll(Task<T> a, Task<U> b, Task<Rest>... rest) {
    std::vector<Task<void>> list;
    list.push_back(detail::Discard(std::move(a)));
    list.push_back(detail::Discard(std::move(b)));
    (list.push_back(detail::Discard(std::move(rest))), ...);
    return WhenAll(std::move(list));
}

// ---------------------------------------------------------------- worker threads

// Runs `fn` on a worker thread; the returned task completes with its result (or its exception) and
// its awaiters resume on the main thread.
template <class F>
auto RunOnWorker(F fn) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    auto task = source.GetTask();
    WorkerThreads::Start([source, fn = std::move(fn)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                fn();
                source.TrySetResult();
            } else {
                source.TrySetResult(fn());
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return task;
}

// ---------------------------------------------------------------- promise members

namespace detail {
template <class T>
Task<T> TaskPromiseCommon<T>::get_return_object() {
    return Task<T>(state);
}
template <class U>
TaskAwaiter<U> TaskPromiseBase::await_transform(Task<U>& t) const {
    return TaskAwaiter<U>{t.State(), life_};
}
template <class U>
TaskAwaiter<U> TaskPromiseBase::await_transform(Task<U>&& t) const {
    return TaskAwaiter<U>{t.State(), life_};
}
}  // namespace detail

}  // namespace Engine
