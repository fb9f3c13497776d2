#include "engine/tasks/Task.h"

#include <typeinfo>

#include "engine/log/Debug.h"

namespace Engine {

namespace detail {

void LogUnhandledTaskException(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogException(std::string("Unhandled exception of the async run: ") + e.what(), typeid(e).name());
    } catch (...) {
        Debug::LogException("Unhandled exception of the async run: unknown exception", "unknown");
    }
}

TaskStateBase::~TaskStateBase() {
    if (error_ && !observed_) LogUnhandledTaskException(error_);
}

bool TaskStateBase::AddWaiter(std::coroutine_handle<> frame, std::weak_ptr<void> life) {
    std::lock_guard lock(mutex_);
    if (done_) return false;
    waiters_.emplace_back(frame, std::move(life));
    return true;
}

void TaskStateBase::OnCompleted(std::function<void()> fn) {
    if (!fn) return;
    {
        std::lock_guard lock(mutex_);
        if (!done_) {
            callbacks_.push_back(std::move(fn));
            return;
        }
    }
    MainThread::Enqueue(std::move(fn));
}

void TaskStateBase::Forget() {
    std::exception_ptr log;
    {
        std::lock_guard lock(mutex_);
        forgotten_ = true;
        if (done_ && error_ && !observed_) {
            observed_ = true;
            log = error_;
        }
    }
    if (log) LogUnhandledTaskException(log);
}

bool TaskStateBase::Complete(std::exception_ptr error, bool canceled, const std::function<void()>& setValue) {
    std::vector<std::pair<std::coroutine_handle<>, std::weak_ptr<void>>> waiters;
    std::vector<std::function<void()>> callbacks;
    std::exception_ptr log;
    {
        std::lock_guard lock(mutex_);
        if (done_) return false;
        if (!error && setValue) setValue();
        error_ = std::move(error);
        canceled_ = canceled && error_;
        done_ = true;
        waiters.swap(waiters_);
        callbacks.swap(callbacks_);
        if (forgotten_ && error_ && !observed_) {
            observed_ = true;
            log = error_;
        }
    }
    if (log) LogUnhandledTaskException(log);
    for (auto& w : waiters)
        MainThread::Enqueue([frame = w.first, life = w.second] {
            if (auto alive = life.lock()) frame.resume();
        });
    for (auto& cb : callbacks) MainThread::Enqueue(std::move(cb));
    return true;
}

}  // namespace detail

Task<void> CompletedTask() {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->Complete(nullptr, false, {});
    return Task<void>(std::move(s));
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Engine
