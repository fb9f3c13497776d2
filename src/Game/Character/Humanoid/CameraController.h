#pragma once
// Base of the character's camera controllers, plain objects owned by the character controller.
// SetActive(state) sets Enabled and shows or hides the camera's object; GetRay() is the ray through
// the centre of the camera's viewport (no camera: an error and a ray from the origin along +z).
#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"

namespace Game::Character::Humanoid {

class CameraController {
public:
    virtual ~CameraController() = default;

    Engine::Camera* Camera() const { return _camera.Get(); }

    virtual Patterns::Portable::Cameras::FollowTarget* FollowTarget() const { return nullptr; }
    virtual void UpdateCamera() {}
    virtual void SetActive(bool state);
    Engine::Ray GetRay() const;

    bool Enabled = true;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Game::Character::Humanoid
