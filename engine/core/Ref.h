/*
 * Holds a shared pointer to the target's anchor instead of the target, so a destroyed object shows
 * as a null inside the anchor. Get makes that check, and the operators and comparisons go through
 * it. While a CloneScope is current, copies and moves report the address of a_ to it, and the
 * destructor withdraws that address.
 */
#pragma once
// Weak, identity-compared handle to an engine object. A handle to a destroyed object tests as empty,
// equals nullptr and never dangles.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/CloneScope.h"
#include "engine/core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    Ref(const Ref& o) : a_(o.a_) { Track(); }
    Ref(Ref&& o) noexcept : a_(std::move(o.a_)) { Track(); }
    // Goes through Get, so a handle to a destroyed object converts to one without an anchor.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Assign(o.Get());
        Track();
    }
    ~Ref() {
        if (auto* s = CloneScope::Current()) s->Untrack(&a_);
    }
    Ref& operator=(const Ref& o) {
        a_ = o.a_;
        Track();
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        a_ = std::move(o.a_);
        Track();
        return *this;
    }
    Ref& operator=(T* p) {
        Assign(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        a_.reset();
        return *this;
    }

    T* Get() const {
        if (!a_ || !a_->target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(a_->target);
        } else {
            // T does not derive from Object here (an interface, say), which takes a run-time cast.
            return dynamic_cast<T*>(a_->target);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Handles to two different destroyed objects compare equal, as both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Assign(T* p) {
        if (!p) {
            a_.reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            o = dynamic_cast<const Object*>(p);
        }
        // A p that is no Object leaves the handle empty.
        a_ = o ? o->AnchorPtr() : nullptr;
    }
    void Track() {
        if (auto* s = CloneScope::Current()) s->Track(&a_);
    }

    std::shared_ptr<detail::Anchor> a_;
};

}  // namespace Engine
