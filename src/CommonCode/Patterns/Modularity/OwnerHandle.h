#pragma once
// How plain objects hold their owner: an engine object by `Engine::Ref`, any other by `std::weak_ptr`,
// so a gone owner reads as none. T must be complete where the handle is declared.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Patterns::Modularity {

template <class T>
using OwnerHandle = std::conditional_t<std::is_base_of_v<Engine::Object, T>, Engine::Ref<T>, std::weak_ptr<T>>;

template <class T>
T* OwnerOf(const Engine::Ref<T>& owner) {
    return owner.Get();
}
template <class T>
T* OwnerOf(const std::weak_ptr<T>& owner) {
    return owner.lock().get();
}

}  // namespace Patterns::Modularity
