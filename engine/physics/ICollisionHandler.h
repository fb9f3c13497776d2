#pragma once
// Contact callbacks. A component on an object that owns a collider (or owns the rigid body the collider
// is attached to) implements this to hear about contacts found during the physics step. Every member
// has an empty default so that a class overrides only what it needs.
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// Hears every collider the character capsule on the same object touches during a move.
class IControllerColliderHitHandler {
public:
    virtual ~IControllerColliderHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

}  // namespace Engine
