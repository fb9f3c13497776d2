#pragma once
// Binds an engine system's per-frame work to the current runtime. A system calls Bind() whenever it
// gains something to drive; the handler is installed once per runtime. When the runtime it was bound
// to has gone, Bind() reports it so the system can drop state that belonged to that runtime.
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"

namespace Engine {

class FrameDriver {
public:
    FrameDriver(FramePhase phase, std::function<void()> tick) : phase_(phase), tick_(std::move(tick)) {}

    // Installs the handler into the current runtime if it is not there yet. Answers true when the
    // previously bound runtime no longer exists (or a different runtime is current).
    bool Bind() {
        if (!Runtime::HasCurrent()) {
            // Report a vanished runtime once.
            bool stale = Stale();
            if (stale) runtime_ = nullptr;
            return stale;
        }
        Runtime& rt = Runtime::Current();
        if (runtime_ == &rt && !alive_.expired()) return false;
        bool changed = runtime_ != nullptr;
        auto alive = std::make_shared<int>(0);
        alive_ = alive;
        runtime_ = &rt;
        rt.AddPhaseHandler(phase_, [alive, this, &rt] {
            if (runtime_ == &rt && Runtime::HasCurrent() && &Runtime::Current() == &rt) tick_();
        });
        return changed;
    }
    // True when the runtime this driver was bound to has gone.
    bool Stale() const { return runtime_ != nullptr && alive_.expired(); }

private:
    FramePhase phase_;
    std::function<void()> tick_;
    Runtime* runtime_ = nullptr;
    std::weak_ptr<int> alive_;
};

}  // namespace Engine
