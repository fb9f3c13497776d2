#pragma once
// `ScriptableEvent<>` is the argument-less event; `ScriptableEvent<T>` adds a payload and raises the
// argument-less subscribers first. Delivery is synchronous, in subscription order.
#include <cmath>
#include <functional>

#include "engine/events/Event.h"
#include "CommonCode/Scriptable/ScriptableEvents/AbstractScriptableEvent.h"

namespace Effects::ScriptableEvents {

template <>
class ScriptableEvent<void> : public AbstractScriptableEvent {
public:
    using AbstractScriptableEvent::AbstractScriptableEvent;
    Engine::Event<> OnInvoke;
    void Invoke() override { OnInvoke.Raise(); }
};

template <class T>
class ScriptableEvent : public ScriptableEvent<void> {
public:
    using ScriptableEvent<void>::ScriptableEvent;
    using ScriptableEvent<void>::Invoke;

    Engine::Event<T> OnExecute;

    void Invoke(T data) {
        Invoke();
        OnExecute.Raise(data);
    }
};

// `handler + event`: subscribes the handler to the event's payload list and gives the handler back.
template <class T>
std::function<void(T)> operator+(std::function<void(T)> handler, ScriptableEvent<T>& event) {
    event.OnExecute.Add(handler);
    return handler;
}

template <class M>
void AbstractScriptableEvent::CastInvoke(M data) {
    if (auto* e = Cast<M>()) e->Invoke(data);
}

class FloatScriptableEvent : public ScriptableEvent<float> {
public:
    using ScriptableEvent<float>::ScriptableEvent;
};

}  // namespace Effects::ScriptableEvents
