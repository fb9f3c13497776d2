/*
 * Drives an upright capsule by displacement and answers collider queries for it. Move hands the
 * motion to the physics world, then passes the recorded hits to handler components on the same
 * object. Bounds and nearest points use the object's position plus the centre offset, without
 * rotation or scale.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!(std::isfinite(motion.x) && std::isfinite(motion.y) && std::isfinite(motion.z))) {
        Debug::LogError("Character move ignored: the motion must be finite", this);
        return CollisionFlags::None;
    }
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Move called on an inactive character controller", this);
        return CollisionFlags::None;
    }
    CollisionFlags f = PhysicsWorld::Get().MoveCharacter(*this, motion);
    if (!hits_.empty()) {
        // Handlers run arbitrary code and may call Move again, so the loop walks a copy that stays
        // intact if hits_ changes.
        auto hits = hits_;
        for (auto& comp : Owner()->Components()) {
            auto* h = dynamic_cast<IControllerColliderHitHandler*>(comp.get());
            if (!h || !comp->IsActiveAndEnabled()) continue;
            for (auto& hit : hits)
                if (hit.collider) h->OnControllerColliderHit(hit);
        }
    }
    return f;
}

void CharacterController::SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    if (!std::isfinite(h) || h < 0.0f) {
        Debug::LogError("Character height must be zero or more", this);
        return;
    }
    height_ = h;
    ShapeChanged();
}

// Zero is refused here, though SetHeight accepts it, because a zero height still yields a sphere
// of this radius.
void CharacterController::SetRadius(float r) {
    if (!std::isfinite(r) || r <= 0.0f) {
        Debug::LogError("Character radius must be positive", this);
        return;
    }
    radius_ = r;
    ShapeChanged();
}

// Step offset, slope limit and skin width play no part in ComputeBounds or ComputeClosestPoint, so
// their setters skip ShapeChanged.
void CharacterController::SetStepOffset(float s) {
    if (!std::isfinite(s) || s < 0.0f) {
        Debug::LogError("Character step offset must be zero or more", this);
        return;
    }
    stepOffset_ = s;
}

void CharacterController::SetSlopeLimit(float degrees) {
    if (!std::isfinite(degrees)) {
        Debug::LogError("Character slope limit must be finite", this);
        return;
    }
    slopeLimit_ = std::clamp(degrees, 0.0f, 180.0f);
}

void CharacterController::SetSkinWidth(float s) {
    if (!std::isfinite(s) || s <= 0.0f) {
        Debug::LogError("Character skin width must be positive", this);
        return;
    }
    skinWidth_ = s;
}

Bounds CharacterController::ComputeBounds() const {
    float r = radius_;
    // The capsule is never shorter than its diameter: height 0.6 with radius 0.5 is treated as
    // 1.0.
    float h = std::max(height_, 2.0f * r);
    Bounds b;
    b.center = GetTransform().Position() + center_;
    b.extents = {r, h * 0.5f, r};
    return b;
}

Vector3 CharacterController::ComputeClosestPoint(const Vector3& point) const {
    Vector3 c = GetTransform().Position() + center_;
    float half = std::max(0.0f, height_ * 0.5f - radius_);
    // Picks the nearest point on the vertical inner segment. With height 2 and radius 0.5, half is
    // 0.5, so a point 3 above the centre clamps to 0.5 above it and the result lies 1.0 above.
    Vector3 s = c + Vector3(0, std::clamp(point.y - c.y, -half, half), 0);
    Vector3 d = point - s;
    float m = d.Magnitude();
    if (m <= radius_) return point;
    return s + d / m * radius_;
}

}  // namespace Engine
