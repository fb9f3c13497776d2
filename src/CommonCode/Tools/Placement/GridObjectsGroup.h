#pragma once
// Puts its children, in sibling order, into a grid of Size cells (x slowest, z fastest). The cell
// (x, y, z) sits at ((PivotOffset - Size / 2 + cell - Size / 2 x Root) x Scale) axis by axis.
// Children beyond the cells are not moved. Runs every frame while SyncOnUpdate is set.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"

namespace Tools::Placement {

class GridObjectsGroup : public Engine::Component {
public:
    void OnFrame() override {
        if (SyncOnUpdate) Sync();
    }
    // After each editor change: Size at least 1 and Root within 0..1 on every axis.
    void OnValidate();
    void Sync();

    bool SyncOnUpdate = false;
    Engine::Vector3Int Size{1, 1, 1};
    Engine::Vector3 Root;
    Engine::Vector3 Scale{1, 1, 1};
    Engine::Vector3 PivotOffset{0.5f, 0.5f, 0.5f};
};

}  // namespace Tools::Placement
