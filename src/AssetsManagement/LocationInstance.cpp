/*
 * Recomputes the box's centre from the owner's position whenever it is called; moving the object
 * alone does not move the box.
 */
#include "AssetsManagement/LocationInstance.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace AssetsManagement {

ENGINE_TYPE(LocationInstance, "AssetsManagement.LocationInstance").Base<Engine::Component>();

void LocationInstance::UpdateCenter() {
    const Engine::Vector3 position = Owner()->GetTransform().Position();
    const Engine::Vector3& e = Bounds.extents;
    // A pivot of 0.5 cancels the extents term, leaving the centre at the position.
    Bounds.center = {position.x + e.x * (0.5f - Pivot.x), position.y + e.y * (0.5f - Pivot.y),
                     position.z + e.z * (0.5f - Pivot.z)};
}

}  // namespace AssetsManagement
