#pragma once
// Something that finishes later (a scene load, a download): polled once per frame.
#include <functional>
#include <vector>

namespace Engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    // 0..1
    virtual float Progress() const = 0;
    int Priority() const { return priority_; }
    void SetPriority(int p) { priority_ = p; }
    // Called once, on the main thread, when the operation completes (at once if it already did).
    void OnCompleted(std::function<void(AsyncOperation&)> fn) {
        if (IsDone() && completedRaised_) {
            fn(*this);
            return;
        }
        completed_.push_back(std::move(fn));
    }

protected:
    // Implementations call this once when they become done.
    void RaiseCompleted() {
        completedRaised_ = true;
        auto list = std::move(completed_);
        completed_.clear();
        for (auto& f : list) f(*this);
    }

private:
    int priority_ = 0;
    bool completedRaised_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace Engine
