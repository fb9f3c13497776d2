#pragma once
// A simulated body. It moves with the shape of the first solid box, sphere or capsule collider on its
// own object (other colliders attached to it follow its transform). Without one it integrates as a
// point mass that touches nothing. Velocities, forces and moves take effect at the next physics step.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class PhysicsWorld;

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    // When false the body and its colliders take part in no contacts and no queries.
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool value);
    float Mass() const { return mass_; }
    void SetMass(float value);
    // Linear drag per second: each step the velocity is scaled by max(0, 1 - drag * step).
    float Drag() const { return drag_; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    CollisionDetectionMode GetCollisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& v);
    // Degrees are not used here: radians per second, as the simulation keeps them.
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const Vector3& w);

    // World placement of the body (its object's transform).
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    // Moves the body to the target at the next step (kinematic bodies push what they meet).
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();

    void* proxy_ = nullptr;  // owned by the physics world
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    // accumulated until the next step
    Vector3 force_, torque_;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool wake_ = false;
};

}  // namespace Engine
