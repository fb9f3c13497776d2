/*
 * Keeps the look direction as Euler angles and writes it to a pivot. RotateTarget and LookAt
 * change only the stored angles, so UpdateTarget must follow before the pivot turns.
 */
#include "Game/Character/Humanoid/LookTargetBehaviour.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Game::Character::Humanoid {

bool LookTargetBehaviour::HasRoot() const {
    if (_targetRoot) return true;
    Engine::Debug::LogError("[TargetManager] _targetRoot == null");
    return false;
}

void LookTargetBehaviour::UpdateTarget() {
    if (!HasRoot()) return;
    Engine::Transform& root = *_targetRoot;
    root.SetLocalRotation(Engine::Quaternion::Euler(_targetRotation));
    if (auto* clamper = _clamper.Get()) root.SetRotation(clamper->Clamp(root.Rotation()));
    // Reading the angles back stores the clamped result; otherwise input past a limit would pile
    // up and have to be undone before the look moved again. Roll is dropped.
    const Engine::Vector3 e = root.LocalEulerAngles();
    _targetRotation = Engine::Vector3(e.x, e.y, 0.0f);
    if (auto* follow = _rootFollow.Get()) follow->Sync();
}

void LookTargetBehaviour::UpdateIKFollow() {
    if (auto* follow = _IKfollow.Get()) {
        follow->Sync();
        follow->Sync();
    }
}

float LookTargetBehaviour::LookAt(Engine::Vector3 position, float progress) {
    if (!HasRoot()) return 0.0f;
    const Engine::Transform& root = *_targetRoot;
    // The stored angles are relative to the parent, so the world look rotation is taken into its
    // frame: with the parent at yaw 90 and the point at yaw 120, the desired yaw is 30.
    const Engine::Quaternion inverse =
        root.Parent() ? Engine::Quaternion::Inverse(root.Parent()->Rotation()) : Engine::Quaternion::Identity();
    const Engine::Quaternion look = Engine::Quaternion::LookRotation(position - root.Position(), Engine::Vector3::Up());
    const Engine::Quaternion desired = inverse * look;
    const Engine::Quaternion current = Engine::Quaternion::Euler(_targetRotation);
    _targetRotation = Engine::Quaternion::Slerp(current, desired, progress).EulerAngles();
    const float dot = std::fabs(Engine::Quaternion::Dot(desired, root.Rotation()));
    // A quaternion dot is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
    // degrees.
    return dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::fmin(dot, 1.0f)) * Engine::Mathf::Rad2Deg;
}

void LookTargetBehaviour::RotateTarget(Engine::Vector2 input) {
    _targetRotation.x += input.y;
    _targetRotation.y += input.x;
}

}  // namespace Game::Character::Humanoid
