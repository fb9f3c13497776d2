#pragma once
// What every spawner offers: the copies it handed out (in order of spawning), taking a copy of a
// template, and giving one back.
#include <vector>

#include "engine/core/Ref.h"

namespace Patterns::Portable::UI::UISlot::Modules {

template <class T>
class ISpawner {
public:
    virtual ~ISpawner() = default;
    // Handles: a copy destroyed by other code reads as empty instead of dangling.
    virtual const std::vector<Engine::Ref<T>>& Spawned() const = 0;
    virtual T* Spawn(T* instance) = 0;
    virtual void Despawn(T* item) = 0;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
