#pragma once
// The template lookup's name for a list asset of scene objects.
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"

namespace Patterns::Modularity::ScriptableModularSystem {

using GameObjectList = SceneObjectList;

}  // namespace Patterns::Modularity::ScriptableModularSystem
