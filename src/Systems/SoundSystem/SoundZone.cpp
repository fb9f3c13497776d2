/*
 * Computes a zone's world box from its transform and lists the zone with the scene's manager when
 * it is enabled.
 */
#include "Systems/SoundSystem/SoundZone.h"

#include "Systems/SoundSystem/SoundZoneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::SoundSystem {

ENGINE_TYPE(SoundZone, "Systems.SoundSystem.SoundZone").Base<Engine::Component>();

void SoundZone::ComputeBounds() {
    const Engine::Vector3 scale = GetTransform().LossyScale();
    // The pivot is scaled but not rotated: position (10, 0, 0), Pivot (0.5, 0, 0) and scale (4, 2,
    // 2) give centre (12, 0, 0).
    const Engine::Vector3 centre =
        GetTransform().Position() + Engine::Vector3(Pivot.x * scale.x, Pivot.y * scale.y, Pivot.z * scale.z);
    Bounds = Engine::Bounds(centre, scale);
}

void SoundZone::OnEnable() {
    SoundZoneManager* manager = SoundZoneManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("[SoundZone] " + Owner()->Name() + ": no SoundZoneManager to register with", this);
        return;
    }
    manager->AddZone(this);
}

}  // namespace Systems::SoundSystem
