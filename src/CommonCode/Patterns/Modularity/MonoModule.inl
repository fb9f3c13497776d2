#pragma once
// Member bodies of MonoModule<T>; include where T is complete, next to the explicit instantiation.
#include "CommonCode/Patterns/Modularity/MonoModule.h"

namespace Patterns::Modularity {

template <class T>
T* MonoModule<T>::Entity() {
    if (_entity || _tryFind) return _entity.Get();
    _tryFind = true;
    if (Owner()) _entity = Owner()->template GetComponent<T>();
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
