/*
 * Pushes a capsule down steep ground with a velocity that builds up over successive calls. Each
 * call probes the ground, stores its normal, then either adds to the velocity and moves or clears
 * it.
 */
#include "Game/Character/Humanoid/Sliding.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Humanoid {

ENGINE_TYPE(Sliding, "Game.Character.Humanoid.Sliding");

void Sliding::Slide(Engine::CharacterController* cc, float deltaTime) {
    if (!IsSlideEnabled || !cc || !cc->Enabled()) return;
    const bool grounded = cc->IsGrounded();
    // The remembered flag allows one more pass on the first call after leaving the ground.
    if (!grounded && !_prevGrounded) return;
    _prevGrounded = grounded;

    const Engine::Vector3 up = Engine::Vector3::Up();
    const float radius = cc->Radius();
    const Engine::Vector3 origin = cc->GetTransform().Position() + up * radius;
    const int count = Engine::Physics::SphereCastNonAlloc(origin, radius, Engine::Vector3::Down(), hits_,
                                                          cc->Height() / 2.0f - radius, Engine::Physics::AllLayers,
                                                          Engine::QueryTriggerInteraction::Ignore, cc);
    _groundContactNormal = count > 0 ? hits_[0].normal : up;

    const Engine::Vector3& n = _groundContactNormal;
    const float slope = Engine::Vector3::Angle(n, up);
    if (slope > _slopeAngle) {
        // For a 60 degree slope with normal (0.866, 0.5, 0) this gives (0.433, -0.75, 0), of
        // length 0.866.
        const Engine::Vector3 downhill = n * Engine::Vector3::Dot(n, up) - up;
        _slideVelocity = _slideVelocity + downhill * (_slideSpeed * (slope / _slopeAngle) * deltaTime);
        // The result must equal Sides exactly; a move that also touched the ground keeps the
        // velocity.
        if (cc->Move(_slideVelocity) != Engine::CollisionFlags::Sides) return;
    }
    _slideVelocity = Engine::Vector3::Zero();
}

}  // namespace Game::Character::Humanoid
