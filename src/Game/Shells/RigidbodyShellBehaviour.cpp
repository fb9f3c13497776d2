/*
 * Switches a shell between held and flying and reports trigger hits to whoever threw it. Throw
 * goes through SetActive, which connects ProcessThrow to the trigger's hit event; ProcessThrow
 * passes the hit to the stored callback. While the body is simulated, OnPhysicsStep keeps it
 * pointing along its path. SetActive(false) ends the flight and readies the shell for another
 * throw.
 */
#include "Game/Shells/RigidbodyShellBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Game {

ENGINE_TYPE(RigidbodyShellBehaviour, "Game.RigidbodyShellBehaviour")
    .Field("LookAxis", &RigidbodyShellBehaviour::LookAxis)
    .Field("LaunchImpulse", &RigidbodyShellBehaviour::LaunchImpulse);

// A copy follows no trigger yet and has no callback.
RigidbodyShellBehaviour::RigidbodyShellBehaviour(const RigidbodyShellBehaviour& other)
    : Engine::Component(other),
      LookAxis(other.LookAxis),
      trailRenderer(other.trailRenderer),
      Trajectory(other.Trajectory),
      Rigidbody(other.Rigidbody),
      LaunchImpulse(other.LaunchImpulse),
      _condition(other._condition) {}

// Fills only empty references, so editor choices survive. The trail may sit on a child; the other
// components are looked up on the object itself.
void RigidbodyShellBehaviour::Reset() {
    if (!trailRenderer) trailRenderer = Owner()->GetComponentInChildren<Engine::TrailRenderer>(true);
    if (!_condition) _condition = Owner()->GetComponent<TriggerEnterCondition>();
    if (!Trajectory) Trajectory = Owner()->GetComponent<Tools::Drawing::TrajectoryDrawer>();
    if (!Rigidbody) Rigidbody = Owner()->GetComponent<Engine::Rigidbody>();
}

void RigidbodyShellBehaviour::OnCreate() {
    if (auto* trajectory = Trajectory.Get()) trajectory->SetActive(false);
}

void RigidbodyShellBehaviour::Throw(const Engine::Vector3& velocity, HitCallback onHitTransform) {
    // Has to come before AddForce, because it makes the body non-kinematic and zeroes its
    // velocity. A throw of (0,0,20) therefore starts at exactly that speed, even on a reused
    // shell.
    SetActive(true);
    if (auto* body = Rigidbody.Get()) body->AddForce(velocity, Engine::ForceMode::VelocityChange);
    Callback = std::move(onHitTransform);
}

void RigidbodyShellBehaviour::SetActive(bool state) {
    TriggerEnterCondition* condition = _condition.Get();
    if (!condition)
        Engine::Debug::LogError("[RigidbodyShellBehaviour] No trigger condition on " + Owner()->Name(), this);
    if (condition && state) {
        // Repeated activation keeps a single subscription, while a condition replaced through
        // SetCondition moves it to the new one.
        if (followed_.Get() != condition) {
            Unfollow();
            hitToken_ = condition->OnHitTransform().Add(this, &RigidbodyShellBehaviour::ProcessThrow);
            followed_ = condition;
        }
    } else {
        // Also reached when activating without a condition; Throw stores its callback afterwards,
        // so that one is kept.
        Unfollow();
        Callback = nullptr;
    }
    if (auto* body = Rigidbody.Get()) {
        body->SetIsKinematic(!state);
        body->SetVelocity(Engine::Vector3::Zero());
    }
    TrailSetActive(state);
    if (condition) condition->SetActive(state);
}

void RigidbodyShellBehaviour::Unfollow() {
    // Removes from the condition that was subscribed to, which may no longer be `_condition`.
    if (auto* followed = followed_.Get()) followed->OnHitTransform().Remove(hitToken_);
    followed_ = nullptr;
    hitToken_ = {};
}

void RigidbodyShellBehaviour::UpdateRotation(const Engine::Vector3& velocity) {
    GetTransform().SetRotation(Engine::Quaternion::FromToRotation(LookAxis, velocity));
}

void RigidbodyShellBehaviour::TrailSetActive(bool state) {
    if (auto* trail = trailRenderer.Get()) trail->SetEmitting(state);
}

void RigidbodyShellBehaviour::ProcessThrow(Engine::Transform* transform) {
    if (Callback) Callback(this, transform);
}

void RigidbodyShellBehaviour::OnPhysicsStep() {
    Engine::Rigidbody* body = Rigidbody.Get();
    if (!body || body->IsKinematic()) return;
    const Engine::Vector3 velocity = body->Velocity();
    // A vector this short has no usable direction, so the last rotation stays. A speed of 0.000005
    // squares to 2.5e-11 and is skipped.
    if (LookAxis.SqrMagnitude() < ZeroSqrLength || velocity.SqrMagnitude() < ZeroSqrLength) return;
    UpdateRotation(velocity);
}

}  // namespace Game
