/*
 * Adds the owning scene object to the shared list on enable and removes the same object on
 * disable; with no list set, both do nothing.
 */
#include "AssetsManagement/InstanceLocation.h"

#include "engine/types/TypeRegistry.h"

namespace AssetsManagement {

ENGINE_TYPE(InstanceLocation, "AssetsManagement.InstanceLocation").Base<Engine::Component>();

void InstanceLocation::OnEnable() {
    if (InstanceLocations) InstanceLocations->AddModule(Engine::Ref<Engine::SceneObject>(Owner()));
}

void InstanceLocation::OnDisable() {
    if (InstanceLocations) InstanceLocations->RemoveModule(Engine::Ref<Engine::SceneObject>(Owner()));
}

}  // namespace AssetsManagement
