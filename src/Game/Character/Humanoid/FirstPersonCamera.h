#pragma once
// The first-person camera rig: UpdateCamera() (while Enabled) syncs the origin follower (when set),
// the follower, then the look-at syncer. SetActive switches the three syncers' own updates off
// (ExternalUpdate) whatever the state, since UpdateCamera syncs them by hand.
#include "CommonCode/Portable/Cameras/LookAt.h"
#include "Game/Character/Humanoid/CameraController.h"

namespace Game::Character::Humanoid {

class FirstPersonCamera : public CameraController {
public:
    Patterns::Portable::Cameras::FollowTarget* FollowTarget() const override { return _follow.Get(); }
    void UpdateCamera() override;
    void SetActive(bool state) override;

    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _follow;
    Engine::Ref<Patterns::Portable::Cameras::LookAt> _look;
    Engine::Ref<Patterns::Portable::Cameras::FollowTarget> _originFollow;
};

}  // namespace Game::Character::Humanoid
