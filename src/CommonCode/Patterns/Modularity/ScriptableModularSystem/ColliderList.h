#pragma once
// A list asset of colliders, shared between scene objects and code (a particle system's trigger
// colliders, for example).
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"
#include "engine/types/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class ColliderList : public ScriptableList<Engine::Ref<Engine::Collider>> {
public:
    ENGINE_SETTINGS_ASSET(ColliderList)
    using ScriptableList::ScriptableList;
};
ENGINE_TYPE(ColliderList, "Patterns.Modularity.ScriptableModularSystem.ColliderList");

}  // namespace Patterns::Modularity::ScriptableModularSystem
