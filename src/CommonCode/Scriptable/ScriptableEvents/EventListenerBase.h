#pragma once
// Listener modules: a component whose owner (`Initialize(asset)`, set by the scene) is the event asset
// it listens to. While enabled it is subscribed to the asset, bound to its own life; its disable step
// unsubscribes it. Without an event asset enabling and disabling do nothing.
//
//   EventListenerBase<E>     over an argument-less event asset E: `Invoke()` on the asset's OnInvoke
//   EventListenerBase<T, E>  over a ScriptableEvent<T> asset E: `Invoke(T)` on the asset's OnExecute
//
// C++ cannot give templates of one and two parameters the same name, so both are forms of one
// variadic template.
#include <functional>

#include "CommonCode/Patterns/Modularity/MonoModule.h"
#include "CommonCode/Patterns/Modularity/MonoModule.inl"
#include "CommonCode/Patterns/SimpleStateMachine/IExecutable.h"
#include "CommonCode/Scriptable/ScriptableEvents/ListenerSubscription.h"

namespace Effects::ScriptableEvents {

template <class... P>
class EventListenerBase;

template <class E>
class EventListenerBase<E> : public Patterns::Modularity::MonoModule<E>,
                             public Patterns::Portable::SimpleStateMachine::IExecutable<> {
public:
    void OnEnable() override {
        _subscription.Subscribe(this->Entity(), &E::OnInvoke, this, std::function<void()>([this] { this->Invoke(); }));
    }
    void OnDisable() override { _subscription.Unsubscribe(); }

private:
    ListenerSubscription _subscription;
};

template <class T, class E>
class EventListenerBase<T, E> : public Patterns::Modularity::MonoModule<E>,
                                public Patterns::Portable::SimpleStateMachine::IExecutable<T> {
public:
    void OnEnable() override {
        _subscription.Subscribe(this->Entity(), &E::OnExecute, this,
                                std::function<void(T)>([this](T data) { this->Invoke(data); }));
    }
    void OnDisable() override { _subscription.Unsubscribe(); }

private:
    ListenerSubscription _subscription;
};

}  // namespace Effects::ScriptableEvents
