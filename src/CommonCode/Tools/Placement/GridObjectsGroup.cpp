/*
 * Lays the children out afresh from their list order and the grid fields, without reading where
 * they stand, so a repeated Sync gives the same result.
 */
#include "CommonCode/Tools/Placement/GridObjectsGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Placement {

ENGINE_TYPE(GridObjectsGroup, "Tools.Placement.GridObjectsGroup");

void GridObjectsGroup::OnValidate() {
    for (int a = 0; a < 3; ++a) {
        Size[a] = std::max(Size[a], 1);
        Root[a] = Engine::Mathf::Clamp01(Root[a]);
    }
}

void GridObjectsGroup::Sync() {
    const std::vector<Engine::Transform*> children = GetTransform().Children();
    auto axis = [&](int a, int cell) {
        const float size = static_cast<float>(Size[a]);
        // With Size 3, PivotOffset 0.5, Root 0 and Scale 1 the cells sit at -1, 0 and 1; Root 1
        // shifts them by a further -1.5.
        return (PivotOffset[a] - size * 0.5f + static_cast<float>(cell) - size * 0.5f * Root[a]) * Scale[a];
    };
    std::size_t index = 0;
    for (int x = 0; x < Size.x; ++x)
        for (int y = 0; y < Size.y; ++y)
            for (int z = 0; z < Size.z && index < children.size(); ++z)
                children[index++]->SetLocalPosition({axis(0, x), axis(1, y), axis(2, z)});
}

}  // namespace Tools::Placement
