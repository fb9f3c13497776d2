#pragma once
// `ScriptableEvent<>` is the argument-less event; `ScriptableEvent<T>` adds a payload. Delivery is
// synchronous, in subscription order: `Invoke(data)` runs every `OnInvoke` subscriber, then every
// `OnExecute` subscriber with `data`, before it returns; the argument-less `Invoke()` of a typed event
// runs only the `OnInvoke` ones. Adding one callback twice runs it twice; removing one that is not
// subscribed does nothing. A copy (Clone) starts without subscribers.
#include <functional>

#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "CommonCode/Scriptable/ScriptableEvents/AbstractScriptableEvent.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::ScriptableEvents {

template <>
class ScriptableEvent<void> : public AbstractScriptableEvent,
                              public Patterns::Portable::SimpleStateMachine::IExecutable<> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEvent)
    using AbstractScriptableEvent::AbstractScriptableEvent;
    void Invoke() override { OnInvoke.Raise(); }
};
ENGINE_TYPE_AS(ScriptableEvent, ScriptableEvent<>, "Effects.ScriptableEvents.ScriptableEvent");

template <class T>
class ScriptableEvent : public ScriptableEvent<void>, public Patterns::Portable::SimpleStateMachine::IExecutable<T> {
public:
    ENGINE_SETTINGS_ASSET(ScriptableEvent)
    using ScriptableEvent<void>::ScriptableEvent;
    using ScriptableEvent<void>::Invoke;

    Engine::Event<T> OnExecute;

    void Invoke(T data) override {
        Invoke();
        OnExecute.Raise(data);
    }
};

// `handler + event`: adds the handler to the event's payload subscribers and gives the handler back.
// The handler is not bound to any life: it stays until the event is cleared, so use it only for
// handlers that live as long as the asset.
template <class T>
std::function<void(T)> operator+(std::function<void(T)> handler, ScriptableEvent<T>& event) {
    event.OnExecute.Add(handler);
    return handler;
}

template <class M>
void AbstractScriptableEvent::CastInvoke(M data) {
    if (auto* e = Cast<M>()) e->Invoke(data);
}

}  // namespace Effects::ScriptableEvents
