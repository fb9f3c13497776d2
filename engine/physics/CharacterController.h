#pragma once
// An upright capsule moved by displacements. Move slides along what it meets, climbs steps up to
// StepOffset, walks slopes up to SlopeLimit and reports what it touched as collision flags. The capsule
// is a collider too (queries and triggers see it), placed at the object's position + Center; writing
// the object's position moves it directly. The object's scale and rotation do not change the capsule.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {

class CharacterController : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Character; }

    CollisionFlags Move(const Vector3& motion);
    CollisionFlags GetCollisionFlags() const { return flags_; }
    // True when the last move touched ground below.
    bool IsGrounded() const { return HasFlag(flags_, CollisionFlags::Below); }
    // Displacement of the last move divided by its frame time.
    Vector3 Velocity() const { return velocity_; }
    // Every collider touched during the last move, in the order touched.
    const std::vector<ControllerColliderHit>& LastHits() const { return hits_; }

    Vector3 Center() const { return center_; }
    void SetCenter(const Vector3& c);
    float Height() const { return height_; }
    void SetHeight(float h);
    float Radius() const { return radius_; }
    void SetRadius(float r);
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float s);
    // Degrees from horizontal.
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float s);

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    friend class PhysicsWorld;
    Vector3 center_;
    float height_ = 2.0f;
    float radius_ = 0.5f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.02f;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
    std::vector<ControllerColliderHit> hits_;
};

}  // namespace Engine
