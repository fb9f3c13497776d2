/*
 * Turns an object toward a target's rotation, either at once or by a slerp that depends on frame
 * time. Sync() picks the way from Progress and uses Clear() for the immediate one.
 */
#include "CommonCode/Portable/Cameras/Syncer/SimpleRotationSyncer.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(SimpleRotationSyncer, "Patterns.Portable.Cameras.SimpleRotationSyncer");

void SimpleRotationSyncer::Sync() {
    const Engine::Transform* target = _targetTransform.Get();
    if (!target || Progress <= 0.0f) return;
    if (Progress == 1.0f) {
        Clear();
        return;
    }
    Engine::Transform& own = GetTransform();
    // Multiplying on the right applies the offset about the target's own axes.
    const Engine::Quaternion goal = target->Rotation() * Engine::Quaternion::Euler(RotationOffset);
    // A frame of 0.02 s with Progress 0.5 covers 0.01 of the remaining way; a Progress above 1
    // also comes here and turns faster.
    own.SetRotation(
        Engine::Quaternion::Slerp(own.Rotation(), goal, Engine::Mathf::Clamp01(Engine::Time::Delta() * Progress)));
}

void SimpleRotationSyncer::Clear() {
    if (const Engine::Transform* target = _targetTransform.Get())
        GetTransform().SetRotation(Engine::Quaternion::Euler(target->EulerAngles() + RotationOffset));
}

}  // namespace Patterns::Portable::Cameras
