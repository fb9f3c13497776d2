#pragma once
// The type-keyed message bus of the architecture root. Main thread only; every push delivers at once.
//
//   bus.SubscribeTo(this, &Hud::OnDamage);        // void Hud::OnDamage(DamageEvent&)
//   bus.PushEvent(DamageEvent{12});
//   bus.UnSubscribeTo(this, &Hud::OnDamage);
//
// - The key of a typed subscription is the handler's message type. A push reaches every key the
//   message is (its class, a registered base class or contract, and IEventData), in the order in which
//   the keys were first subscribed to; within a key in subscription order.
// - Each push walks a snapshot taken when it began: handlers added during it are not called, handlers
//   removed during it still are. Pushes from inside a handler deliver at once (they nest).
// - Subscribers are held weakly: a component through its life token, a plain object through its weak
//   reference (pass a shared_ptr, or `this` of a class deriving from enable_shared_from_this). A
//   subscriber that no longer exists is skipped, not counted, and does not block a new subscription.
// - The first handler that throws is logged at exception level and ends that delivery; the pusher
//   never sees the exception.
// - A handler without a subscriber (a free function, a lambda) is refused with NotImplementedException;
//   a second equal subscription under one key with InvalidOperationException.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/EventManager/ActionContainer.h"
#include "Architecture/EventManager/IEventData.h"

namespace Engine {
class TypeInfo;
}

namespace Architecture::EventManager {

class EventManager {
public:
    static constexpr const char* kStaticDelegateText =
        "Delegate does not contain a reference to the Target.Events for static delegates that does not "
        "contains links for non-static objects not implemented.";
    static constexpr const char* kAlreadySubscribedText = "Target is already subscribed to this event: ";
    static constexpr const char* kAlreadySubscribedTypeText = "Already subscribed to this event";

    EventManager() = default;
    EventManager(const EventManager&) = delete;
    EventManager& operator=(const EventManager&) = delete;

    // ---- typed subscriptions: the key is the handler's message type
    template <class S, class M>
    void SubscribeTo(S* subscriber, M method) {
        Subscribe(MakeHandler(subscriber, method));
    }
    template <class S, class M>
    void SubscribeTo(const std::shared_ptr<S>& subscriber, M method) {
        Subscribe(MakeHandler(subscriber, method));
    }
    // A handler without a subscriber object is refused.
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) void SubscribeTo(F&&) {
        throw NotImplementedException(kStaticDelegateText);
    }

    // ---- by a run-time key type; the handler takes IEventData&
    template <class S, class C>
    void SubscribeTo(std::type_index key, S* subscriber, void (C::*method)(IEventData&)) {
        SubscribeKey(key, MakeHandler(subscriber, method));
    }
    template <class S, class C>
    void SubscribeTo(std::type_index key, const std::shared_ptr<S>& subscriber, void (C::*method)(IEventData&)) {
        SubscribeKey(key, MakeHandler(subscriber, method));
    }
    template <class S, class C>
    void SubscribeTo(const Engine::TypeInfo& key, S* subscriber, void (C::*method)(IEventData&));
    template <class S, class C>
    void SubscribeTo(const Engine::TypeInfo& key, const std::shared_ptr<S>& subscriber, void (C::*method)(IEventData&));

    // Clears the first live registration equal to the handler under the handler's message type.
    template <class S, class M>
    void UnSubscribeTo(S* subscriber, M method) {
        Unsubscribe(MakeHandler(subscriber, method));
    }
    template <class S, class M>
    void UnSubscribeTo(const std::shared_ptr<S>& subscriber, M method) {
        Unsubscribe(MakeHandler(subscriber, method));
    }
    template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>>) void UnSubscribeTo(F&&) {
        throw NotImplementedException(kStaticDelegateText);
    }

    // Whether a live registration under exactly the handler's message type equals it.
    template <class S, class M>
    bool IsSubscribed(S* subscriber, M method) const {
        return IsSubscribed(MakeHandler(subscriber, method));
    }
    template <class S, class M>
    bool IsSubscribed(const std::shared_ptr<S>& subscriber, M method) const {
        return IsSubscribed(MakeHandler(subscriber, method));
    }
    // Live registrations under exactly T (0 when T is no key).
    template <class T>
    int SubscribedCount() const {
        return SubscribedCount(typeid(T));
    }
    int SubscribedCount(std::type_index key) const;

    // ---- delivering
    void PushEvent(IEventData& message);
    template <class T>
    requires std::is_base_of_v<IEventData, std::remove_cvref_t<T>>
    void PushEvent(T&& message) {
        IEventData& base = message;
        PushEvent(base);
    }
    // Delivers a new default-constructed T.
    template <class T>
    void PushEvent() {
        T message{};
        PushEvent(static_cast<IEventData&>(message));
    }

    // Merges this bus's registrations into `other`: a key the other lacks is added sharing this
    // bus's list.
    void CopyTo(EventManager& other);

    // Keys in the order they were added.
    std::vector<std::type_index> Keys() const;

private:
    using Slot = std::shared_ptr<ActionContainer>;  // null: a cleared slot
    using List = std::vector<Slot>;
    struct Key {
        std::type_index type;
        std::shared_ptr<List> list;
    };

    void Subscribe(Handler handler);
    void SubscribeKey(std::type_index key, Handler handler);
    void Unsubscribe(const Handler& handler);
    bool IsSubscribed(const Handler& handler) const;
    List& ListOf(std::type_index key);
    const List* FindList(std::type_index key) const;
    static bool IsKeyOf(std::type_index messageType, std::type_index key);

    std::vector<Key> keys_;
    std::unordered_map<std::type_index, std::size_t> index_;
};

}  // namespace Architecture::EventManager

#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
template <class S, class C>
void EventManager::SubscribeTo(const Engine::TypeInfo& key, S* subscriber, void (C::*method)(IEventData&)) {
    SubscribeKey(key.Type(), MakeHandler(subscriber, method));
}
template <class S, class C>
void EventManager::SubscribeTo(const Engine::TypeInfo& key, const std::shared_ptr<S>& subscriber,
                               void (C::*method)(IEventData&)) {
    SubscribeKey(key.Type(), MakeHandler(subscriber, method));
}
}  // namespace Architecture::EventManager
