#pragma once
// A non-owning pointer to a framework object that reads null once the object is gone. For holders
// that can outlive what they point to: a controller kept for the run whose model was a component of
// a scene that has since been unloaded, a view whose controller was destroyed.
//
// - An engine object (component models and controllers) is followed through its life token.
// - An object owned by a shared_ptr (enable_shared_from_this: plain models and controllers) through a
//   weak reference.
// - Anything else is held as it is (the caller knows it lives long enough).
// Copies follow the same object.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Architecture::Common {

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(T* target) { Set(target); }

    void Set(T* target) {
        raw_ = target;
        life_.reset();
        tracked_ = false;
        if (!target) return;
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<const Engine::Object*>(target)) {
                life_ = object->LifeToken();
                tracked_ = true;
                return;
            }
        }
        if constexpr (requires(T * p) { p->weak_from_this(); }) {
            life_ = target->weak_from_this();
            tracked_ = !life_.expired();
        }
    }
    T* Get() const { return tracked_ && life_.expired() ? nullptr : raw_; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
};

}  // namespace Architecture::Common
