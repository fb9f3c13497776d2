#pragma once
// A list asset of scene objects (object templates of the template lookup, instance locations): a
// registry shared between scene objects and code.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"
#include "engine/types/TypeRegistry.h"
#include "engine/core/SceneObject.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class SceneObjectList : public ScriptableList<Engine::Ref<Engine::SceneObject>> {
public:
    ENGINE_SETTINGS_ASSET(SceneObjectList)
    using ScriptableList::ScriptableList;
};
ENGINE_TYPE(SceneObjectList, "Patterns.Modularity.ScriptableModularSystem.SceneObjectList");

}  // namespace Patterns::Modularity::ScriptableModularSystem
