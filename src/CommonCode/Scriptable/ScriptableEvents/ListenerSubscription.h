#pragma once
// One subscription of a listener component to an event asset: made when the listener is enabled,
// bound to the listener's life, and removed from the asset it was made on (if that still exists) when
// the listener is disabled or subscribes again. A copied listener (a copied template) starts without
// one, so it never removes the original's.
#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Effects::ScriptableEvents {

class ListenerSubscription {
public:
    ListenerSubscription() = default;
    ListenerSubscription(const ListenerSubscription&) {}
    ListenerSubscription& operator=(const ListenerSubscription&) { return *this; }
    ~ListenerSubscription() = default;

    // Subscribes `handler` to `asset->*event` for as long as `listener` lives; none subscribes nothing.
    template <class A, class Owner, class... Args>
    void Subscribe(A* asset, Engine::Event<Args...> Owner::*event, const Engine::Object* listener,
                   std::function<void(Args...)> handler) {
        Unsubscribe();
        if (!asset) return;
        Engine::EventToken token = (asset->*event).Add(listener, std::move(handler));
        Engine::Ref<A> source(asset);
        _remove = [source, event, token] {
            if (A* a = source.Get()) (a->*event).Remove(token);
        };
    }
    void Unsubscribe() {
        if (!_remove) return;
        std::function<void()> remove = std::move(_remove);
        _remove = nullptr;
        remove();
    }
    bool Subscribed() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

}  // namespace Effects::ScriptableEvents
