#pragma once
// Moves its own object toward a target's position + Offset in world space: the offset as it is
// (Global), turned by the own rotation (Local) or by the target's (TargetLocal); each axis covers the
// fraction PositionSyncSpeed per Sync() ((1, 1, 1) lands on the goal; a zero speed switches it off).
// Clear() lands on the goal. TargetLocalPositionSyncType has no meaning here: one error per
// component, and the object stays.
#include "CommonCode/Portable/Cameras/Syncer/SyncerBehaviour.h"
#include "engine/math/Vector3.h"

namespace Patterns::Portable::Cameras {

class PositionSyncer : public SyncerBehaviour {
public:
    Engine::Ref<Engine::Transform> _targetTransform;
    Patterns::Portable::Cameras::OffsetType OffsetType = Patterns::Portable::Cameras::OffsetType::Global;
    Engine::Vector3 Offset;
    Engine::Vector3 PositionSyncSpeed{0.5f, 0.5f, 0.5f};

    void Sync() override;
    void Clear() override { Step(Engine::Vector3(1.0f, 1.0f, 1.0f)); }

private:
    void Step(const Engine::Vector3& fraction);
};

}  // namespace Patterns::Portable::Cameras
