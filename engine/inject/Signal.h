#pragma once
// A typed signal of the container. A signal type is declared per class (struct XSignal :
// Signal<std::string> {}) and bound once per context (Container::DeclareSignal).
//
// Fire calls the handlers present when the firing starts, synchronously, in the order they were
// added: a handler added during a firing is not called for it; one that throws ends the firing and
// the exception reaches the firer. Firing a signal nobody listens to does nothing. A handler bound
// to a subscriber (an engine object or a shared object) is skipped once the subscriber is gone.
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/events/Event.h"

namespace Engine::Inject {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    virtual ~Signal() = default;

    EventToken Listen(Handler handler) { return event_.Add(std::move(handler)); }
    EventToken Listen(const Object* subscriber, Handler handler) { return event_.Add(subscriber, std::move(handler)); }
    template <class S>
    EventToken Listen(S* subscriber, void (S::*method)(Args...)) {
        return event_.Add(subscriber, method);
    }
    template <class S>
    EventToken Listen(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        return event_.Add(subscriber, method);
    }
    void Unlisten(EventToken token) { event_.Remove(token); }
    template <class S>
    void Unlisten(S* subscriber, void (S::*method)(Args...)) {
        event_.Remove(subscriber, method);
    }
    template <class S>
    void Unlisten(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        event_.Remove(subscriber, method);
    }

    void Fire(Args... args) const { event_.Raise(args...); }

    std::size_t HandlerCount() const { return event_.Count(); }
    bool HasHandler() const { return !event_.Empty(); }

private:
    Event<Args...> event_;
};

}  // namespace Engine::Inject
