#pragma once
// A place the developer teleport panel lists: while enabled its object is in the shared list
// `InstanceLocations` (set in the scene), disabled it leaves it.
#include <memory>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"
#include "engine/core/Component.h"

namespace AssetsManagement {

class InstanceLocation : public Engine::Component {
public:
    std::shared_ptr<Patterns::Modularity::ScriptableModularSystem::SceneObjectList> InstanceLocations;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace AssetsManagement
