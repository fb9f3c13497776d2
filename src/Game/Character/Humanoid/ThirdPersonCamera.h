#pragma once
// The third-person camera rig: UpdateCamera() (while Enabled) syncs the origin follower (when set),
// the follower and the look-at syncer, then places the camera at `offset` in the follower's frame,
// pulled in to the hit point when a ray from the follower along that offset meets a collider of
// `layerMask` within 1 unit (triggers ignored). A longer offset is pulled in only by what lies within
// that 1 unit.
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "Game/Character/Humanoid/CameraController.h"
#include "engine/physics/Physics.h"

namespace Game::Character::Humanoid {

class ThirdPersonCamera : public CameraController {
public:
    static constexpr float MaxCastDistance = 1.0f;

    Patterns::Portable::Cameras::FollowTarget* FollowTarget() const override { return _follow.Get(); }
    void UpdateCamera() override;

    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _follow;
    Engine::Vector3 offset{0.0f, 0.0f, -1.0f};
    int layerMask = Engine::Physics::DefaultRaycastLayers;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> originFollow;
    Engine::Ref<Patterns::Portable::Cameras::LookAt> _look;
};

}  // namespace Game::Character::Humanoid
