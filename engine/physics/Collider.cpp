/*
 * Ties a collider's enabled state to its registration with the physics world and caches its world
 * bounds. Derived shapes supply the geometry; changes to it go through ShapeChanged, which drops
 * the cache and notifies the world if a proxy exists.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// The proxy and cached bounds are not copied, so a copy starts unregistered and computes its own
// bounds.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
    if (proxy_)
        if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Collider::SetIsTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    ShapeChanged();
}

Bounds Collider::GetBounds() const { return IsActiveAndEnabled() ? CachedBounds() : Bounds(); }

const Bounds& Collider::CachedBounds() const {
    const std::uint64_t version = GetTransform().WorldVersion();
    // Movement is noticed by comparing versions, so a transform change needs no call to
    // ShapeChanged.
    if (!boundsValid_ || version != boundsVersion_) {
        bounds_ = ComputeBounds();
        boundsVersion_ = version;
        boundsValid_ = true;
    }
    return bounds_;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const { return ComputeClosestPoint(point); }

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner() ? Owner()->GetComponentInParent<Rigidbody>(true) : nullptr;
}

int Collider::Layer() const { return Owner() ? Owner()->Layer() : 0; }

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::Find()) w->Unregister(this);
}

void Collider::ShapeChanged() {
    // Cleared even without a proxy, since CachedBounds can be used while the collider is disabled.
    boundsValid_ = false;
    if (proxy_)
        if (auto* w = PhysicsWorld::Find()) w->ShapeChanged(this);
}

}  // namespace Engine
