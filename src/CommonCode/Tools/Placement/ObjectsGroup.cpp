/*
 * Computes each child's local position and rotation from its sibling index and not from its
 * present transform, so running Sync again with unchanged fields and children moves nothing
 * further.
 */
#include "CommonCode/Tools/Placement/ObjectsGroup.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(ObjectsGroup, "Tools.Placement.ObjectsGroup");

void ObjectsGroup::Sync() {
    const Engine::Vector3 zero = Engine::Vector3::Zero();
    // CyclePositionPivot is left out of the test because it only multiplies CyclePositionOffset.
    const bool place = StartPositionOffset != zero || CyclePositionOffset != zero;
    const bool turn = StartRotationOffset != zero || CycleRotationOffset != zero;
    const std::vector<Engine::Transform*> children = GetTransform().Children();
    // With 4 children, a cycle offset of 2 and pivot 0.5 the shift is 4, which gives -4, -2, 0 and
    // 2.
    const float n = static_cast<float>(children.size());
    for (std::size_t k = 0; k < children.size(); ++k) {
        const float s = static_cast<float>(k);
        if (place)
            children[k]->SetLocalPosition(StartPositionOffset + CyclePositionOffset * s -
                                          Engine::Vector3::Scale(CyclePositionOffset * n, CyclePositionPivot));
        if (turn)
            children[k]->SetLocalRotation(Engine::Quaternion::Euler(StartRotationOffset + CycleRotationOffset * s));
    }
}

}  // namespace Tools::Placement
