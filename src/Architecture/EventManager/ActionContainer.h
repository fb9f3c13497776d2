#pragma once
// One bus registration: a subscriber held weakly and one of its handler methods. The binding to the
// subscriber's life is an Engine::Event holding this one handler: a component through its life token,
// a plain object through a weak reference held for the length of each call. Once the subscriber is
// gone the registration is dead: never called, never counted, never equal to a handler.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/EventManager/IEventData.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Architecture::EventManager {

namespace detail {

// A method is keyed as the engine's events key theirs.
using Engine::detail::KeyOf;
using Engine::detail::MethodKey;

template <class M>
struct MethodTraits;
template <class C, class A>
struct MethodTraits<void (C::*)(A&)> {
    using Class = C;
    using Arg = std::remove_const_t<A>;
};

template <class S>
const void* IdentityOf(const S* s) {
    if constexpr (std::is_polymorphic_v<S>) {
        return dynamic_cast<const void*>(s);
    } else {
        return s;
    }
}

template <class S>
concept SharedFromThis = requires(S* s) {
    s->weak_from_this();
};

}  // namespace detail

// What identifies a handler: the subscriber's identity (its address) and the method.
struct HandlerKey {
    const void* subscriber = nullptr;
    std::type_index methodType = typeid(void);
    detail::MethodKey method{};
    bool operator==(const HandlerKey&) const = default;
};

// A handler as the bus builds it from (subscriber, member pointer), before it is registered.
struct Handler {
    HandlerKey key;
    std::type_index messageType = typeid(void);
    const Engine::Object* object = nullptr;  // the subscriber when it is an engine object
    std::weak_ptr<void> shared;              // else the plain object subscribing
    std::function<void(IEventData&)> invoke;
    std::function<std::string()> display;

    bool HasTarget() const { return key.subscriber != nullptr; }
};

class ActionContainer {
public:
    explicit ActionContainer(Handler handler) : key_(handler.key), display_(std::move(handler.display)) {
        if (handler.object) {
            event_.Add(handler.object, std::move(handler.invoke));
        } else if (auto subscriber = handler.shared.lock()) {
            event_.Add(subscriber, std::move(handler.invoke));
        }
    }

    // The subscriber still exists.
    bool IsAlive() const { return !event_.Empty(); }
    bool Matches(const HandlerKey& key) const { return key_ == key && IsAlive(); }
    // Calls the handler when the subscriber still exists; nothing otherwise. What the handler throws
    // reaches the caller.
    void Execute(IEventData& message) const { event_.Raise(message); }
    std::string TargetText() const { return display_ ? display_() : std::string(); }

private:
    HandlerKey key_;
    std::function<std::string()> display_;
    Engine::Event<IEventData&> event_;
};

namespace detail {
// What both forms of MakeHandler share: the message type and, given a subscriber and a method, the key
// and the call. False when either is missing.
template <class S, class M>
bool BindMethod(Handler& h, S* subscriber, M method) {
    using Traits = MethodTraits<M>;
    using C = typename Traits::Class;
    using A = typename Traits::Arg;
    static_assert(std::is_base_of_v<C, S>, "the method must belong to the subscriber's class");
    static_assert(std::is_base_of_v<IEventData, A>, "a handler takes a bus message");
    h.messageType = typeid(A);
    if (!subscriber || !method) return false;
    h.key = HandlerKey{IdentityOf(subscriber), typeid(M), KeyOf(method)};
    C* target = subscriber;
    h.invoke = [target, method](IEventData& message) {
        if constexpr (std::is_same_v<A, IEventData>) {
            (target->*method)(message);
        } else {
            if (auto* typed = dynamic_cast<A*>(&message)) (target->*method)(*typed);
        }
    };
    return true;
}
}  // namespace detail

// Builds handlers from a subscriber and a method taking the message (by reference or const reference).
template <class S, class M>
Handler MakeHandler(S* subscriber, M method) {
    Handler h;
    if (!detail::BindMethod(h, subscriber, method)) return h;
    if constexpr (std::is_base_of_v<Engine::Object, S>) {
        h.object = subscriber;
        h.display = [subscriber] { return subscriber->ToString(); };
    } else {
        static_assert(detail::SharedFromThis<S>,
                      "a plain subscriber is passed as a shared_ptr or derives from enable_shared_from_this");
        h.shared = subscriber->weak_from_this();
        if (h.shared.expired()) h.key.subscriber = nullptr;  // not held by a shared_ptr: no live target
        std::type_index dyn = typeid(*subscriber);
        h.display = [dyn] { return FullTypeName(dyn); };
    }
    return h;
}

template <class S, class M>
Handler MakeHandler(const std::shared_ptr<S>& subscriber, M method) {
    if constexpr (std::is_base_of_v<Engine::Object, S>) {
        return MakeHandler(subscriber.get(), method);
    } else {
        Handler h;
        if (!detail::BindMethod(h, subscriber.get(), method)) return h;
        h.shared = std::weak_ptr<void>(subscriber);
        std::type_index dyn = typeid(*subscriber);
        h.display = [dyn] { return FullTypeName(dyn); };
        return h;
    }
}

}  // namespace Architecture::EventManager
