#pragma once
// Base of every 3D collider. A collider takes part in the physics world while it is active and enabled;
// its placement follows its object's transform (synchronised before every query and step).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Rigidbody;
class PhysicsWorld;

enum class ColliderKind { Box, Sphere, Capsule, Mesh, Terrain, Character };

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    virtual ColliderKind Kind() const = 0;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);

    // World-space axis-aligned bounds; zero (centre and size) while the collider is not active and enabled.
    // Kept until the transform's placement (or a parent's) or the shape changes.
    Bounds GetBounds() const;
    // The point on or in the collider nearest to `point`; a point inside returns itself. Mesh and
    // terrain colliders answer with the nearest point of their bounds.
    Vector3 ClosestPoint(const Vector3& point) const;
    // The rigid body on this object or its nearest ancestor, if any.
    Rigidbody* AttachedRigidbody() const;
    int Layer() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Bounds ComputeBounds() const = 0;
    // ComputeBounds, kept until the transform's placement or the shape changes (enabled or not).
    const Bounds& CachedBounds() const;
    virtual Vector3 ComputeClosestPoint(const Vector3& point) const = 0;
    // Size, centre or data changed: the world rebuilds the shape before its next use.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    void* proxy_ = nullptr;  // owned by the physics world
    bool isTrigger_ = false;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;  // the transform's world version they were computed at
    mutable bool boundsValid_ = false;
};

}  // namespace Engine
