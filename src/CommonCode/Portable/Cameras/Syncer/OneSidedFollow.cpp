/*
 * Follows a target one way by projecting the offset to it on Direction and dropping the backward
 * part. Sync() and CheckDirection() both start from CurrentDirection(), while Clear() skips the
 * projection.
 */
#include "CommonCode/Portable/Cameras/Syncer/OneSidedFollow.h"

#include <algorithm>

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Cameras {

ENGINE_TYPE(OneSidedFollow, "Patterns.Portable.Cameras.OneSidedFollow");

Engine::Vector3 OneSidedFollow::CurrentDirection() const {
    const Engine::Transform* target = _transform.Get();
    return target ? target->Position() - GetTransform().Position() : Engine::Vector3();
}

// Without a target the offset is zero, so the strict test gives false.
bool OneSidedFollow::CheckDirection() const { return Engine::Vector3::Dot(CurrentDirection(), Direction) > 0.0f; }

void OneSidedFollow::Sync() {
    if (!_transform) return;
    // With Direction (0, 1, 0), a target 3 above gives d = 3, one 2 below gives 0. Direction is
    // used as given: the step lands level with the target only for unit length.
    const float d = std::max(0.0f, Engine::Vector3::Dot(CurrentDirection(), Direction));
    GetTransform().SetPosition(GetTransform().Position() + Direction * d);
}

void OneSidedFollow::Clear() {
    if (const Engine::Transform* target = _transform.Get()) GetTransform().SetPosition(target->Position());
}

}  // namespace Patterns::Portable::Cameras
