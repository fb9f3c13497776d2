#pragma once
// A class-wide signal whose handlers run isolated from each other: an exception thrown by one
// handler is logged with its owner's type and the later handlers still run. The save controller's
// OnSave and OnLoad are such signals, so one owner's failure never keeps the others from saving or
// loading their state.
//
// Handlers run in subscription order over a snapshot taken when the raise begins; a handler bound
// to an engine object or a shared object is skipped once that object is gone.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Architecture/Common/TypeNames.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"

namespace Patterns::SaveSystems {

template <class... Args>
class OwnerSignal {
public:
    using Fn = std::function<void(Args...)>;

    template <class S, class = std::enable_if_t<std::is_base_of_v<Engine::Object, S>>>
    Engine::EventToken Add(S* subscriber, void (S::*method)(Args...)) {
        auto h = NewHandler(typeid(S), subscriber, Engine::detail::KeyOf(method));
        if (!h->event.Add(subscriber, method)) return {};
        return Insert(std::move(h));
    }
    template <class S>
    Engine::EventToken Add(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        auto h = NewHandler(typeid(S), subscriber.get(), Engine::detail::KeyOf(method));
        if (!h->event.Add(subscriber, method)) return {};
        return Insert(std::move(h));
    }
    // A handler without a subscriber object; `owner` names it in the log.
    Engine::EventToken Add(std::string owner, Fn fn) {
        if (!fn) return {};
        auto h = std::make_shared<Handler>();
        h->owner = std::move(owner);
        h->event.Add(std::move(fn));
        return Insert(std::move(h));
    }

    void Remove(Engine::EventToken token) {
        std::erase_if(handlers_, [&](const std::shared_ptr<Handler>& h) { return h->token == token; });
    }
    // Removes the last handler added for this (subscriber, method) pair.
    template <class S>
    void Remove(S* subscriber, void (S::*method)(Args...)) {
        RemovePair(subscriber, Engine::detail::KeyOf(method));
    }
    template <class S>
    void Remove(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        RemovePair(subscriber.get(), Engine::detail::KeyOf(method));
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : handlers_) n += h->event.Count();
        return n;
    }

    // `signal` names the signal in the log ("OnSave"). Answers what failed, one "<owner>: <error>"
    // for each failed handler.
    std::vector<std::string> Raise(const char* signal, Args... args) const {
        auto snapshot = handlers_;
        std::vector<std::string> failed;
        for (auto& h : snapshot) {
            try {
                h->event.Raise(args...);
            } catch (const std::exception& e) {
                failed.push_back(h->owner + ": " + e.what());
                Engine::Debug::LogException(
                    std::string("[SaveController] ") + signal + " handler of " + h->owner + " failed: " + e.what(),
                    Architecture::FullTypeName(typeid(e)));
            } catch (...) {
                failed.push_back(h->owner + ": an unknown error");
                Engine::Debug::LogException(
                    std::string("[SaveController] ") + signal + " handler of " + h->owner + " failed", "unknown");
            }
        }
        return failed;
    }

private:
    struct Handler {
        Engine::EventToken token;
        std::string owner;
        const void* subscriber = nullptr;
        Engine::detail::MethodKey method{};
        Engine::Event<Args...> event;
    };
    static std::shared_ptr<Handler> NewHandler(std::type_index owner, const void* subscriber,
                                               Engine::detail::MethodKey method) {
        auto h = std::make_shared<Handler>();
        h->owner = Architecture::FullTypeName(owner);
        h->subscriber = subscriber;
        h->method = method;
        return h;
    }
    Engine::EventToken Insert(std::shared_ptr<Handler> h) {
        h->token = Engine::EventToken{Engine::detail::NextEventToken()};
        auto token = h->token;
        handlers_.push_back(std::move(h));
        return token;
    }
    void RemovePair(const void* subscriber, const Engine::detail::MethodKey& key) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
            if ((*it)->subscriber == subscriber && (*it)->method == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<Handler>> handlers_;
};

}  // namespace Patterns::SaveSystems
