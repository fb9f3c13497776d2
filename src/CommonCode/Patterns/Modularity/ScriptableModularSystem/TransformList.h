#pragma once
// A list asset of transforms, shared between scene objects and code.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"
#include "engine/types/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class TransformList : public ScriptableList<Engine::Ref<Engine::Transform>> {
public:
    ENGINE_SETTINGS_ASSET(TransformList)
    using ScriptableList::ScriptableList;
};
ENGINE_TYPE(TransformList, "Patterns.Modularity.ScriptableModularSystem.TransformList");

}  // namespace Patterns::Modularity::ScriptableModularSystem
