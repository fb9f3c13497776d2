#pragma once
// 2D colliders are data only: no queries and no contacts come from them (content and tests raise 2D
// contacts themselves, see Physics2D.h).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool v) { isTrigger_ = v; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(const Vector2& o) { offset_ = o; }
    // The 2D body on this object or its nearest ancestor, if any.
    Rigidbody2D* AttachedRigidbody() const;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(const Vector2& s) { size_ = s; }

private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

private:
    float radius_ = 0.5f;
};

// A polyline in the object's local plane.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> p) { points_ = std::move(p); }
    int PointCount() const { return static_cast<int>(points_.size()); }

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
