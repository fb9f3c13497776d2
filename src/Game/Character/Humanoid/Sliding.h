#pragma once
// Sliding down ground steeper than `_slopeAngle`: a plain object the character controller calls once
// a frame with its capsule.
//
// Slide(cc, deltaTime), while IsSlideEnabled and the capsule was grounded now or at the last slide:
// a sphere of the capsule's radius is cast straight down from the capsule's position raised by the
// radius, at most height / 2 - radius far, over all layers, triggers ignored (the capsule itself,
// which a cast from inside it never reports, is left out up front); its normal (up when
// nothing is hit) gives the slope. Steeper than `_slopeAngle`, the slide velocity grows by
// `_slideSpeed` x slope / `_slopeAngle` x the downhill direction (length sin(slope)) x deltaTime and
// the capsule moves by it: the velocity is the frame's displacement itself. When that move touched
// the sides only, or the slope is not steep enough, the velocity is reset to zero; otherwise it is
// kept and grows the next frame.
// Without an enabled capsule nothing happens.
#include <array>

#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"

namespace Game::Character::Humanoid {

class Sliding {
public:
    void Slide(Engine::CharacterController* cc, float deltaTime);

    Engine::Vector3 SlideVelocity() const { return _slideVelocity; }
    Engine::Vector3 GroundContactNormal() const { return _groundContactNormal; }

    // Editor-set.
    bool IsSlideEnabled = true;
    float _slopeAngle = 45.0f;
    float _slideSpeed = 0.05f;

private:
    Engine::Vector3 _groundContactNormal = Engine::Vector3::Up();
    Engine::Vector3 _slideVelocity;
    bool _prevGrounded = false;
    std::array<Engine::RaycastHit, 1> hits_;
};

}  // namespace Game::Character::Humanoid
