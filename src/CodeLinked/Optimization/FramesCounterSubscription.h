#pragma once
// A component's hold on one frame counter while it is enabled: Listen subscribes a handler (bound to
// the subscriber's life) to the counter of a period, Stop unsubscribes it.
#include <memory>

#include "CodeLinked/Optimization/FramesCounterManager.h"

namespace CodeLinked::Optimization {

class FramesCounterSubscription {
public:
    template <class S>
    void Listen(float rate, S* subscriber, void (S::*handler)(int)) {
        Stop();
        auto* counters = FramesCounterManager::Instance();
        if (!counters) return;
        counter_ = counters->GetCouner(rate);
        token_ = counter_->OnChange.Add(subscriber, handler);
    }
    void Stop() {
        if (counter_) counter_->OnChange.Remove(token_);
        counter_ = nullptr;
    }

private:
    std::shared_ptr<FramesCounter> counter_;
    Engine::EventToken token_;
};

}  // namespace CodeLinked::Optimization
