#pragma once
// An older scene spawner contract; nothing in the game derives from it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Patterns::Portable::UI::UISlot::Modules {

template <class T>
class AbstractSpawner : public Engine::Component {
public:
    // Editor-set.
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<T> _prefab;

    const std::vector<Engine::Ref<T>>& Spawned() const { return _spawned; }

    virtual T* Spawn(T* prefab) = 0;
    virtual void Despawn(T* slot) = 0;
    virtual void Clear() = 0;

protected:
    std::vector<Engine::Ref<T>> _spawned;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
