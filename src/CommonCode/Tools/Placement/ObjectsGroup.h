#pragma once
// Spreads its children along a line and fans their rotations, by sibling index s of n children:
// position StartPositionOffset + CyclePositionOffset x s - CyclePositionOffset x n x CyclePositionPivot
// (axis by axis), rotation the Euler angles StartRotationOffset + CycleRotationOffset x s. Each part
// is set only while one of its two offsets is non-zero. Runs on the first frame, and every frame
// while SyncOnUpdate is set.
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Tools::Placement {

class ObjectsGroup : public Engine::Component {
public:
    void OnStart() override { Sync(); }
    void OnFrame() override {
        if (SyncOnUpdate) Sync();
    }
    void Sync();

    bool SyncOnUpdate = false;
    Engine::Vector3 StartPositionOffset;
    Engine::Vector3 CyclePositionOffset;
    Engine::Vector3 CyclePositionPivot{0.5f, 0.5f, 0.5f};
    Engine::Vector3 StartRotationOffset;
    Engine::Vector3 CycleRotationOffset;
};

}  // namespace Tools::Placement
