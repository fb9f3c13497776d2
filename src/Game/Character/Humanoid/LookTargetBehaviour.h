#pragma once
// Where a humanoid looks: a target rotation in Euler degrees (x pitch, y yaw, z kept 0) applied to a
// pivot transform, the target root, on which the head and body aim, the cameras and the IK follow
// transforms hang. A plain object held by the character controller; all fields are editor-set but the
// rotation.
//
// UpdateTarget(): the pivot's local rotation = the target rotation; with a clamper its world
// rotation is passed through the clamp; the target rotation is read back from the pivot's local
// Euler angles (0..360, z = 0); the root follower syncs. Without a pivot: the error
// "[TargetManager] _targetRoot == null" and nothing moves.
// LookAt(position, progress): blends the target rotation toward the one that looks from the pivot at
// `position` (in the pivot parent's frame, world up) by `progress` (0..1) and answers the angle left
// between that rotation and the pivot's current world rotation, in degrees. The pivot itself turns
// at the next UpdateTarget.
// UpdateIKFollow(): syncs the IK follower twice. RotateTarget(input): x += input.y, y += input.x.
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/Cameras/RotationFrustrumClamper.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Game::Character::Humanoid {

class LookTargetBehaviour {
public:
    void UpdateTarget();
    void UpdateIKFollow();
    float LookAt(Engine::Vector3 position, float progress);
    void RotateTarget(Engine::Vector2 input);

    Engine::Ref<Engine::Transform> _targetRoot;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _rootFollow;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _IKfollow;
    Engine::Ref<RotationFrustrumClamper> _clamper;
    Engine::Vector3 _targetRotation;

private:
    bool HasRoot() const;
};

}  // namespace Game::Character::Humanoid
