/*
 * Holds a body's settings and pending input in plain fields and ties them to the physics world by
 * registration. Enabling registers the body, disabling or destroying it unregisters it, and proxy_
 * is set only while the world knows it. Changes of mass, kinematic state and detection mode are
 * announced through Changed, while drag, velocities and move targets are just stored. Forces and
 * torques add up until the next step, but some force modes edit the stored velocities directly.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Callers drop the whole value when this fails, so a single NaN component cannot reach the stored
// state.
bool CheckFinite(const Vector3& v, const char* what) {
    if (Finite(v)) return true;
    Debug::LogError(std::string("Rigid body ") + what + " must be finite: " + v.ToString());
    return false;
}
}  // namespace

// Settings and velocities are copied; proxy_, forces, move targets and the wake flag keep their
// defaults. Copying proxy_ would leave two bodies pointing at one simulated object.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      isKinematic_(o.isKinematic_),
      useGravity_(o.useGravity_),
      detectCollisions_(o.detectCollisions_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      detection_(o.detection_),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_) {}

Rigidbody::~Rigidbody() {
    if (proxy_)
        if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Register(this); }

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

// An unregistered body has nobody to tell; its new value simply waits in the field.
void Rigidbody::Changed() {
    if (proxy_)
        if (auto* w = PhysicsWorld::Find()) w->BodyChanged(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (value == isKinematic_) return;
    isKinematic_ = value;
    Changed();
}

// Needs no Changed call, because query filters read the flag from the body each time.
void Rigidbody::SetDetectCollisions(bool value) { detectCollisions_ = value; }

void Rigidbody::SetMass(float value) {
    // Mass must stay above zero because AddForce divides by it; the negated test also catches NaN.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Rigid body mass must be positive and finite: " + std::to_string(value));
        return;
    }
    mass_ = value;
    Changed();
}

void Rigidbody::SetDrag(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Rigid body drag must be zero or more");
        return;
    }
    drag_ = value;
}

void Rigidbody::SetAngularDrag(float value) {
    if (!(value >= 0.0f) || !std::isfinite(value)) {
        Debug::LogError("Rigid body angular drag must be zero or more");
        return;
    }
    angularDrag_ = value;
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    Changed();
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!CheckFinite(v, "velocity")) return;
    velocity_ = v;
    // Bullet does not integrate a sleeping body, so the wake request has to accompany the new
    // velocity.
    wake_ = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!CheckFinite(w, "angular velocity")) return;
    angularVelocity_ = w;
    wake_ = true;
}

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(const Vector3& p) {
    if (CheckFinite(p, "position")) GetTransform().SetPosition(p);
}
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::SetRotation(const Quaternion& q) { GetTransform().SetRotation(q); }

void Rigidbody::MovePosition(const Vector3& p) {
    if (!CheckFinite(p, "target position")) return;
    movePosition_ = p;
    // A separate flag is needed since any vector, zero included, is a valid target. A second call
    // before the step replaces the first.
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    moveRotation_ = q.Normalized();
    hasMoveRotation_ = true;
}

// With mass 2, a push of 10 adds 10 to force_ as Force and 20 as Acceleration, or 5 to velocity_
// as Impulse and 10 as VelocityChange. Kinematic bodies ignore it.
void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!CheckFinite(f, "force") || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += f; break;
        case ForceMode::Acceleration: force_ += f * mass_; break;
        case ForceMode::Impulse: velocity_ += f / mass_; break;
        case ForceMode::VelocityChange: velocity_ += f; break;
    }
    wake_ = true;
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!CheckFinite(t, "torque") || isKinematic_) return;
    float dt = Runtime::HasCurrent() ? Runtime::Current().Time().fixedDeltaTime : 0.02f;
    switch (mode) {
        case ForceMode::Force: torque_ += t; break;
        case ForceMode::Acceleration: torque_ += t * mass_; break;
        // Torque acts over a whole step, so the impulse is divided by the step length: 1 at 0.02
        // seconds becomes a torque of 50.
        case ForceMode::Impulse: torque_ += t / dt; break;
        case ForceMode::VelocityChange: angularVelocity_ += t; break;
    }
    wake_ = true;
}

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& position, ForceMode mode) {
    // Both vectors are checked first, or a bad position would leave the push applied without its
    // torque.
    if (!CheckFinite(f, "force") || !CheckFinite(position, "force position")) return;
    AddForce(f, mode);
    // The arm runs from the transform's position: a force of (0, 10, 0) applied 2 units along x
    // gives a torque of (0, 0, 20).
    AddTorque(Vector3::Cross(position - Position(), f), mode);
}

void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(f), mode);
}

bool Rigidbody::IsSleeping() const {
    auto* w = PhysicsWorld::Find();
    return w && w->IsSleeping(this);
}

void Rigidbody::WakeUp() { wake_ = true; }

}  // namespace Engine
