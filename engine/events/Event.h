#pragma once
// Code events for class-wide (static) and per-object events.
//
// - Raise walks the handlers as they were when it began, in subscription order.
// - Adding the same handler twice runs it twice; removing an absent one does nothing.
// - An exception thrown by a handler ends the raise and reaches the raiser.
// - A handler bound to a subscriber (an engine object or a shared object) lives as long as the
//   subscriber: once the subscriber is gone the handler is skipped and dropped, never called.
// - Removal by the token Add returned, or by the same (subscriber, method) pair.
// Add and Remove may be called from any thread; raising is meant for the main thread.
//
// Cost: Add, Remove by token and Remove by (subscriber, method) are amortised constant (the list is
// copied only while a raise holds it; a removed handler is released at once and its slot swept
// later; the pairs are kept in a hash index of their tokens); a raise walks the handlers once.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
// ThreadSanitizer does not follow the fence that lets a list be changed in place once the last
// raise holding it let go on another thread: under it, every change copies the list instead.
#if defined(__SANITIZE_THREAD__)
inline constexpr bool kChangeListInPlace = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
inline constexpr bool kChangeListInPlace = false;
#else
inline constexpr bool kChangeListInPlace = true;
#endif
#else
inline constexpr bool kChangeListInPlace = true;
#endif
using MethodKey = std::array<unsigned char, 16>;
template <class M>
MethodKey KeyOf(M m) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer too large");
    MethodKey k{};
    std::memcpy(k.data(), &m, sizeof(M));
    return k;
}
std::uint64_t NextEventToken();
// A handler's (subscriber, method) pair, the key of removal by pair. A null method never has a key.
struct PairKey {
    const void* subscriber;
    MethodKey method;
    bool operator==(const PairKey&) const = default;
};
struct PairKeyHash {
    std::size_t operator()(const PairKey& k) const noexcept {
        std::uint64_t words[2];
        std::memcpy(words, k.method.data(), sizeof(words));
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.subscriber) * 0x9E3779B97F4A7C15ull;
        h ^= words[0] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h ^= words[1] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};
inline bool HasMethod(const MethodKey& k) {
    for (unsigned char b : k)
        if (b) return true;
    return false;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    // Copying an event copies no handlers: a copied object starts with none.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    // A handler with no subscriber: lives until removed.
    EventToken Add(Fn fn) {
        if (!fn) return {};
        return Insert(std::move(fn), {}, Binding::None, nullptr, {});
    }
    EventToken operator+=(Fn fn) { return Add(std::move(fn)); }

    // Bound to an engine object's life.
    // A null subscriber adds nothing and answers an empty token.
    template <class S, class = std::enable_if_t<std::is_base_of_v<Object, S>>>
    EventToken Add(S* subscriber, void (S::*method)(Args...)) {
        if (!subscriber || !method) return {};
        return Insert([subscriber, method](Args... a) { (subscriber->*method)(std::forward<Args>(a)...); },
                      subscriber->LifeToken(), Binding::EngineObject, subscriber, detail::KeyOf(method));
    }
    EventToken Add(const Object* subscriber, Fn fn) {
        if (!subscriber) return {};
        return Insert(std::move(fn), subscriber->LifeToken(), Binding::EngineObject, subscriber, {});
    }
    // Bound to a shared object's life (it is held weakly, and kept alive while its handler runs).
    template <class S>
    EventToken Add(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        if (!subscriber || !method) return {};
        S* raw = subscriber.get();
        return Insert([raw, method](Args... a) { (raw->*method)(std::forward<Args>(a)...); },
                      std::weak_ptr<void>(subscriber), Binding::Shared, raw, detail::KeyOf(method));
    }
    template <class S>
    EventToken Add(const std::shared_ptr<S>& subscriber, Fn fn) {
        if (!subscriber) return {};
        return Insert(std::move(fn), std::weak_ptr<void>(subscriber), Binding::Shared, subscriber.get(), {});
    }

    void Remove(EventToken token) {
        if (!token) return;
        Mutate([&](List& l) {
            // ids grow in list order (they are drawn under the lock)
            auto it = std::lower_bound(l.begin(), l.end(), token.id,
                                       [](const Entry& e, std::uint64_t id) { return e.id < id; });
            if (it != l.end() && it->id == token.id && it->Live()) Drop(*it);
        });
    }
    void operator-=(EventToken token) { Remove(token); }
    // Removes the last handler added for this (subscriber, method) pair.
    template <class S>
    void Remove(S* subscriber, void (S::*method)(Args...)) {
        RemovePair(subscriber, detail::KeyOf(method));
    }
    template <class S>
    void Remove(const std::shared_ptr<S>& subscriber, void (S::*method)(Args...)) {
        RemovePair(subscriber.get(), detail::KeyOf(method));
    }
    // Removes every handler of this subscriber.
    void RemoveAll(const void* subscriber) {
        Mutate([&](List& l) {
            for (auto& e : l)
                if (e.Live() && e.subscriber == subscriber) Drop(e);
        });
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        list_.reset();
        pairs_.clear();
        dropped_ = 0;
    }

    // Live handlers (vanished subscribers do not count).
    std::size_t Count() const {
        auto l = Snapshot();
        std::size_t n = 0;
        if (l)
            for (auto& e : *l)
                if (e.binding == Binding::None || (e.Live() && !e.life.expired())) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Raise(Args... args) const {
        auto l = Snapshot();
        if (!l) return;
        bool stale = false;
        for (auto& e : *l) {
            if (e.binding != Binding::None) {
                if (e.binding == Binding::Removed) continue;
                if (e.binding == Binding::Shared) {
                    // held for the call: its handler may drop the last other owner
                    std::shared_ptr<void> keep = e.life.lock();
                    if (keep)
                        e.fn(args...);
                    else
                        stale = true;
                    continue;
                }
                // an engine object is checked right before its call: an earlier handler may have
                // destroyed it
                if (e.life.expired()) {
                    stale = true;
                    continue;
                }
            }
            e.fn(args...);
        }
        if (!stale) return;
        l.reset();  // let the sweep change the list in place
        const_cast<Event*>(this)->DropStale();
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    // Removed: the handler was removed; the slot waits for the next sweep.
    enum class Binding : unsigned char { None, EngineObject, Shared, Removed };
    struct Entry {
        std::uint64_t id;
        Fn fn;
        std::weak_ptr<void> life;
        Binding binding;
        bool Live() const { return binding != Binding::Removed; }
        const void* subscriber;
        detail::MethodKey method;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }
    // Changes the list in place when nobody else holds it, else a copy of it (a raise walking the
    // old list keeps it as it was).
    template <class F>
    void Mutate(F&& f) {
        std::lock_guard lock(mutex_);
        if (!list_ || list_.use_count() > 1 || !detail::kChangeListInPlace) {
            auto next = std::make_shared<List>();
            if (list_) {
                next->reserve(list_->size() - dropped_ + 1);
                for (const Entry& e : *list_)
                    if (e.Live()) next->push_back(e);
            }
            list_ = std::move(next);
            dropped_ = 0;
        } else if constexpr (detail::kChangeListInPlace) {
            // The last raise that held the list released it on another thread: see its reads.
            std::atomic_thread_fence(std::memory_order_acquire);
        }
        // Every copy of list_ is made under the lock and list_ is now its only owner.
        List& l = const_cast<List&>(*list_);
        f(l);
        if (dropped_ > 16 && 2 * dropped_ > l.size()) {
            std::erase_if(l, [](const Entry& e) { return !e.Live(); });
            dropped_ = 0;
        }
    }
    // Releases the handler and what it holds at once; the slot goes at the next sweep.
    void Drop(Entry& e) {
        if (detail::HasMethod(e.method)) Unindex(e);
        e.binding = Binding::Removed;
        e.fn = nullptr;
        e.life.reset();
        ++dropped_;
    }
    EventToken Insert(Fn fn, std::weak_ptr<void> life, Binding binding, const void* subscriber, detail::MethodKey key) {
        EventToken t;
        Mutate([&](List& l) {
            t.id = detail::NextEventToken();
            if (detail::HasMethod(key)) pairs_[detail::PairKey{subscriber, key}].push_back(t.id);
            l.push_back(Entry{t.id, std::move(fn), std::move(life), binding, subscriber, key});
        });
        return t;
    }
    // Live handlers of a pair are indexed by token, oldest first; a pair has few of them.
    void Unindex(const Entry& e) {
        auto it = pairs_.find(detail::PairKey{e.subscriber, e.method});
        if (it == pairs_.end()) return;
        auto& ids = it->second;
        for (auto id = ids.end(); id != ids.begin();)
            if (*--id == e.id) {
                ids.erase(id);
                break;
            }
        if (ids.empty()) pairs_.erase(it);
    }
    void RemovePair(const void* subscriber, const detail::MethodKey& key) {
        if (!detail::HasMethod(key)) return;
        Mutate([&](List& l) {
            auto pair = pairs_.find(detail::PairKey{subscriber, key});
            if (pair == pairs_.end()) return;
            const std::uint64_t id = pair->second.back();
            auto it =
                std::lower_bound(l.begin(), l.end(), id, [](const Entry& e, std::uint64_t v) { return e.id < v; });
            if (it != l.end() && it->id == id && it->Live()) Drop(*it);
        });
    }
    void DropStale() {
        Mutate([this](List& l) {
            for (auto& e : l)
                if ((e.binding == Binding::EngineObject || e.binding == Binding::Shared) && e.life.expired()) Drop(e);
        });
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    std::size_t dropped_ = 0;  // removed entries still in list_
    std::unordered_map<detail::PairKey, std::vector<std::uint64_t>, detail::PairKeyHash> pairs_;
};

// An editor-wired response list: calls wired when the object was set up (counted), plus listeners
// added at run time. Invoke runs the wired calls, then the run-time listeners, in order.
template <class... Args>
class ResponseList {
    static_assert(sizeof...(Args) <= 1, "response lists take zero or one argument");

public:
    using Fn = std::function<void(Args...)>;

    ResponseList() = default;
    // A copy copies the wired calls (what they capture is copied with them, as a template's copy
    // needs); run-time listeners are not copied.
    ResponseList(const ResponseList& other) : wired_(other.wired_ ? CopyOf(other.wired_) : nullptr) {}
    ResponseList& operator=(const ResponseList& other) {
        if (this != &other) wired_ = other.wired_ ? CopyOf(other.wired_) : nullptr;
        return *this;
    }

    // Wiring done by a scene or template builder (what an editor would set up). Wiring while the
    // list is invoked changes a copy: the running invoke goes on over the calls it began with.
    void AddWired(Fn fn) {
        if (!wired_ || wired_.use_count() > 1) wired_ = CopyOf(wired_);
        // made here or by CopyOf, never const itself
        const_cast<std::vector<Fn>&>(*wired_).push_back(std::move(fn));
    }
    int WiredCount() const { return wired_ ? static_cast<int>(wired_->size()) : 0; }

    EventToken AddListener(Fn fn) { return runtime_.Add(std::move(fn)); }
    EventToken AddListener(const Object* subscriber, Fn fn) { return runtime_.Add(subscriber, std::move(fn)); }
    void RemoveListener(EventToken t) { runtime_.Remove(t); }
    // Removes the run-time listeners; wired calls stay.
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t ListenerCount() const { return runtime_.Count(); }

    // Holds the wired calls for the walk (no copy of them).
    void Invoke(Args... args) const {
        if (auto wired = wired_)
            for (auto& f : *wired) f(args...);
        runtime_.Raise(args...);
    }

private:
    static std::shared_ptr<const std::vector<Fn>> CopyOf(const std::shared_ptr<const std::vector<Fn>>& from) {
        return from ? std::make_shared<std::vector<Fn>>(*from) : std::make_shared<std::vector<Fn>>();
    }
    std::shared_ptr<const std::vector<Fn>> wired_;  // shared only while an invoke walks it
    Event<Args...> runtime_;
};

}  // namespace Engine
