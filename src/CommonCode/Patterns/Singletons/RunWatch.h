#pragma once
// Class-wide singleton state belongs to one run: Watch() hands `reset` to the current runtime's
// teardown, once per runtime, so a new runtime starts with fresh state.
#include <functional>

#include "engine/core/Runtime.h"

namespace Patterns::Portable::Singletons {

class RunWatch {
public:
    void Watch(std::function<void()> reset) {
        Engine::Runtime* rt = &Engine::Runtime::Current();
        if (watched_ == rt) return;  // compared only, never used
        watched_ = rt;
        rt->AddTeardownListener([this, reset = std::move(reset)] {
            watched_ = nullptr;
            reset();
        });
    }

private:
    Engine::Runtime* watched_ = nullptr;
};

}  // namespace Patterns::Portable::Singletons
