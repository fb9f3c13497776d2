#pragma once
// A list asset of object templates.
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/ScriptableList.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class GameObjectList : public ScriptableList<Engine::Ref<Engine::SceneObject>> {
public:
    using ScriptableList::ScriptableList;
};

}  // namespace Patterns::Modularity::ScriptableModularSystem
