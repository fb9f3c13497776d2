/*
 * Builds a goal from the target's position and the offset, then moves toward it axis by axis.
 * Sync() and Clear() share Step() and differ only in the fraction they pass, so Clear() still
 * works when a zero speed has switched Sync() off.
 */
#include "CommonCode/Portable/Cameras/Syncer/PositionSyncer.h"

#include "engine/math/Mathf.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(PositionSyncer, "Patterns.Portable.Cameras.PositionSyncer");

void PositionSyncer::Sync() {
    if (PositionSyncSpeed != Engine::Vector3()) Step(PositionSyncSpeed);
}

void PositionSyncer::Step(const Engine::Vector3& fraction) {
    const Engine::Transform* target = _targetTransform.Get();
    if (!target) return;
    Engine::Transform& own = GetTransform();
    Engine::Vector3 offset = Offset;
    switch (OffsetType) {
        case OffsetType::Global: break;
        // The own rotation is read afresh here, so turning this object also shifts its goal.
        case OffsetType::Local: offset = own.Rotation() * Offset; break;
        case OffsetType::TargetLocal: offset = target->Rotation() * Offset; break;
        case OffsetType::TargetLocalPositionSyncType:
            Unsupported("PositionSyncer with TargetLocalPositionSyncType");
            // Returning before any SetPosition keeps the object where it is.
            return;
    }
    const Engine::Vector3 goal = target->Position() + offset;
    if (fraction == Engine::Vector3(1.0f, 1.0f, 1.0f)) {
        own.SetPosition(goal);
        return;
    }
    const Engine::Vector3 at = own.Position();
    // The fraction is taken per call, not per second: at 0.5, an x of 0 with a goal of 10 becomes
    // 5, then 7.5 on the next call.
    own.SetPosition({Engine::Mathf::Lerp(at.x, goal.x, fraction.x), Engine::Mathf::Lerp(at.y, goal.y, fraction.y),
                     Engine::Mathf::Lerp(at.z, goal.z, fraction.z)});
}

}  // namespace Patterns::Portable::Cameras
