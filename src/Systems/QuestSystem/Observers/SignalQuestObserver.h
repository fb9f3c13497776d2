#pragma once
// A condition observer that listens to one signal: the container's injection (Construct) stores the
// signal and starts listening; disabled, it stops; enabled again, it listens again. Reports arrive
// in OnReport with the signal's parameters.
#include <memory>

#include "Systems/QuestSystem/Observers/QuestAbstractObserver.h"
#include "engine/events/Event.h"

namespace Systems::QuestSystem::Observers {

template <class S, class... Args>
class SignalQuestObserver : public QuestAbstractObserver {
public:
    void Construct(std::shared_ptr<S> signal) {
        _signal = std::move(signal);
        constructed_ = true;
        if (IsActiveAndEnabled()) StartListening();
    }

    void OnEnable() override {
        if (constructed_) StartListening();
    }
    void OnDisable() override { StopListening(); }
    void OnDestroyed() override { StopListening(); }

    bool IsListening() const { return static_cast<bool>(token_); }

protected:
    virtual void OnReport(Args... args) = 0;

    std::shared_ptr<S> _signal;

private:
    void StartListening() {
        if (!_signal || token_) return;
        token_ = _signal->Listen(this, [this](Args... args) { OnReport(args...); });
    }
    void StopListening() {
        if (_signal && token_) _signal->Unlisten(token_);
        token_ = {};
    }

    Engine::EventToken token_;
    bool constructed_ = false;
};

}  // namespace Systems::QuestSystem::Observers
