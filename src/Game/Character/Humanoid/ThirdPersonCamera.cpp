/*
 * Updates the camera rig and keeps the camera in front of obstacles.
 */
#include "Game/Character/Humanoid/ThirdPersonCamera.h"

namespace Game::Character::Humanoid {

void ThirdPersonCamera::UpdateCamera() {
    if (!Enabled) return;
    // The followers sync before the ray is cast, so it starts from this frame's pivot pose.
    if (auto* origin = originFollow.Get()) origin->Sync();
    auto* follow = _follow.Get();
    if (follow) follow->Sync();
    if (auto* look = _look.Get()) look->Sync();
    Engine::Camera* camera = _camera.Get();
    if (!follow || !camera) return;
    const Engine::Transform& pivot = follow->GetTransform();
    Engine::RaycastHit hit;
    const bool blocked = Engine::Physics::Raycast(pivot.Position(), pivot.TransformDirection(offset), hit,
                                                  MaxCastDistance, layerMask, Engine::QueryTriggerInteraction::Ignore);
    // Both values are in the pivot's frame but are set relative to the camera's parent, so the
    // camera must hang directly under the pivot.
    camera->GetTransform().SetLocalPosition(blocked ? pivot.InverseTransformPoint(hit.point) : offset);
}

}  // namespace Game::Character::Humanoid
