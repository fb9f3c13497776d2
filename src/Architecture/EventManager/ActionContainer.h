#pragma once
// One bus registration: a weakly held subscriber and one of its handler methods.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/EventManager/IEventData.h"
#include "engine/core/Object.h"

namespace Architecture::EventManager {

namespace detail {

using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

template <class M>
MethodKey KeyOf(M m) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large");
    MethodKey k{};
    std::memcpy(k.data(), &m, sizeof(M));
    return k;
}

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

// A handler bound to its subscriber. Built by the bus from (subscriber, member pointer).
struct Handler {
    HandlerKey key;
    std::type_index messageType = typeid(void);
    std::weak_ptr<void> life;  // expired once the subscriber no longer exists
    bool shared = false;       // a plain object: held for the length of its call
    std::function<void(IEventData&)> invoke;
    std::function<std::string()> display;

    bool HasTarget() const { return key.subscriber != nullptr; }
};

class ActionContainer {
public:
    explicit ActionContainer(Handler handler) : handler_(std::move(handler)) {}

    // The subscriber still exists.
    bool IsAlive() const { return !handler_.life.expired(); }
    bool Matches(const HandlerKey& key) const { return IsAlive() && handler_.key == key; }
    // Calls the handler when the subscriber still exists; nothing otherwise.
    void Execute(IEventData& message) const {
        if (handler_.shared) {
            std::shared_ptr<void> keep = handler_.life.lock();
            if (keep) handler_.invoke(message);
            return;
        }
        if (IsAlive()) handler_.invoke(message);
    }
    std::string TargetText() const { return handler_.display ? handler_.display() : std::string(); }
    const Handler& GetHandler() const { return handler_; }

private:
    Handler handler_;
};

// Builds handlers from a subscriber and a method taking the message (by reference or const reference).
template <class S, class M>
Handler MakeHandler(S* subscriber, M method) {
    using Traits = detail::MethodTraits<M>;
    using C = typename Traits::Class;
    using A = typename Traits::Arg;
    static_assert(std::is_base_of_v<C, S>, "the method must belong to the subscriber's class");
    static_assert(std::is_base_of_v<IEventData, A>, "a handler takes a bus message");
    Handler h;
    h.messageType = typeid(A);
    if (!subscriber || !method) return h;
    h.key = HandlerKey{detail::IdentityOf(subscriber), typeid(M), detail::KeyOf(method)};
    C* target = subscriber;
    h.invoke = [target, method](IEventData& message) {
        if constexpr (std::is_same_v<A, IEventData>) {
            (target->*method)(message);
        } else {
            if (auto* typed = dynamic_cast<A*>(&message)) (target->*method)(*typed);
        }
    };
    if constexpr (std::is_base_of_v<Engine::Object, S>) {
        h.life = subscriber->LifeToken();
        h.display = [subscriber] { return subscriber->ToString(); };
    } else {
        static_assert(detail::SharedFromThis<S>,
                      "a plain subscriber is passed as a shared_ptr or derives from enable_shared_from_this");
        h.life = subscriber->weak_from_this();
        h.shared = true;
        if (h.life.expired()) h.key.subscriber = nullptr;  // not held by a shared_ptr: no live target
        std::type_index dyn = typeid(*subscriber);
        h.display = [dyn] { return FullTypeName(dyn); };
    }
    return h;
}

template <class S, class M>
Handler MakeHandler(const std::shared_ptr<S>& subscriber, M method) {
    using Traits = detail::MethodTraits<M>;
    using C = typename Traits::Class;
    using A = typename Traits::Arg;
    static_assert(std::is_base_of_v<C, S>, "the method must belong to the subscriber's class");
    static_assert(std::is_base_of_v<IEventData, A>, "a handler takes a bus message");
    if constexpr (std::is_base_of_v<Engine::Object, S>) {
        return MakeHandler(subscriber.get(), method);
    } else {
        Handler h;
        h.messageType = typeid(A);
        if (!subscriber || !method) return h;
        S* raw = subscriber.get();
        h.key = HandlerKey{detail::IdentityOf(raw), typeid(M), detail::KeyOf(method)};
        C* target = raw;
        h.invoke = [target, method](IEventData& message) {
            if constexpr (std::is_same_v<A, IEventData>) {
                (target->*method)(message);
            } else {
                if (auto* typed = dynamic_cast<A*>(&message)) (target->*method)(*typed);
            }
        };
        h.life = std::weak_ptr<void>(subscriber);
        h.shared = true;
        std::type_index dyn = typeid(*raw);
        h.display = [dyn] { return FullTypeName(dyn); };
        return h;
    }
}

}  // namespace Architecture::EventManager
