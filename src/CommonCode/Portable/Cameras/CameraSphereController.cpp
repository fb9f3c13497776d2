/*
 * Puts the object back at a fixed distance from its target each frame, along its present
 * direction.
 */
#include "CommonCode/Portable/Cameras/CameraSphereController.h"

namespace Patterns::Portable::Cameras {

void CameraSphereController::OnFrame() {
    const Engine::Transform* target = _target.Get();
    if (!target) return;
    Engine::Transform& own = GetTransform();
    const Engine::Vector3 d = target->InverseTransformPoint(own.Position());
    const float length = d.Magnitude();
    const Engine::Vector3 u = length <= 1e-5f ? Engine::Vector3{} : d / length;
    // Rotation and position alone are applied, so Radius stays a world distance.
    own.SetPosition(target->Position() + target->Rotation() * (u * Radius));
}

}  // namespace Patterns::Portable::Cameras
