#pragma once
// Member bodies of MonoModule<T>; include where T is complete, next to the explicit instantiation.
#include <type_traits>

#include "CommonCode/Patterns/Modularity/MonoModule.h"
#include "engine/core/Transform.h"

namespace Patterns::Modularity {

template <class T>
T* MonoModule<T>::Entity() {
    if (_entity || _tryFind) return _entity.Get();
    _tryFind = true;
    if (!Owner()) return nullptr;
    if constexpr (std::is_same_v<T, Engine::Component>) {
        // "Any behaviour": the transform every object has is not one.
        for (auto& c : Owner()->Components())
            if (!dynamic_cast<Engine::Transform*>(c.get()) && Engine::Exists(c.get())) {
                _entity = c.get();
                break;
            }
    } else {
        _entity = Owner()->template GetComponent<T>();
    }
    return _entity.Get();
}

template <class T>
void MonoModule<T>::Initialize(T* data) {
    if (data) _entity = data;
}

template <class T>
T* MonoModule<T>::StoredEntity() const {
    return _entity.Get();
}

template <class T>
void MonoModule<T>::SetStoredEntity(T* owner) {
    _entity = owner;
}

}  // namespace Patterns::Modularity
