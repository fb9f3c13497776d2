#pragma once
// Axis-aligned box given by its centre and half extents.
#include <cmath>

#include "engine/math/Vector3.h"

namespace Engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // size is the full edge length on each axis
    constexpr Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& s) { extents = s * 0.5f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }

    // Points on the faces count as inside.
    bool Contains(const Vector3& p) const {
        Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    void Encapsulate(const Bounds& b) { SetMinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max())); }
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // Overlap on all three axes; touching faces count.
    bool Intersects(const Bounds& b) const {
        Vector3 a0 = Min(), a1 = Max(), b0 = b.Min(), b1 = b.Max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // A point inside returns itself.
    Vector3 ClosestPoint(const Vector3& p) const {
        Vector3 mn = Min(), mx = Max();
        return {std::fmin(std::fmax(p.x, mn.x), mx.x), std::fmin(std::fmax(p.y, mn.y), mx.y),
                std::fmin(std::fmax(p.z, mn.z), mx.z)};
    }
    float SqrDistance(const Vector3& p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
};

}  // namespace Engine
