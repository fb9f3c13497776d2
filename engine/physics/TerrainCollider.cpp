/*
 * Stores a checked grid of heights and answers queries on it through the object's transform.
 * SetHeights fills the state the other methods read; until it succeeds, SampleHeight falls back to
 * the object's own y. SampleHeight follows the surface itself, while ComputeBounds and
 * ComputeClosestPoint work with the box around it.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

bool TerrainCollider::SetHeights(int countX, int countZ, std::vector<float> heights, float sizeX, float sizeZ) {
    // Counts are tested first, so a negative one never reaches the size_t casts, and !(size > 0)
    // also turns NaN away.
    if (countX < 2 || countZ < 2 || heights.size() != static_cast<size_t>(countX) * static_cast<size_t>(countZ) ||
        !(sizeX > 0.0f) || !(sizeZ > 0.0f) || !std::isfinite(sizeX) || !std::isfinite(sizeZ)) {
        Debug::LogError("Terrain collider needs at least 2 by 2 heights, one per sample, and a positive size");
        return false;
    }
    for (float h : heights) {
        if (!std::isfinite(h)) {
            Debug::LogError("Terrain collider heights must be finite");
            return false;
        }
    }
    countX_ = countX;
    countZ_ = countZ;
    sizeX_ = sizeX;
    sizeZ_ = sizeZ;
    heights_ = std::move(heights);
    auto [mn, mx] = std::minmax_element(heights_.begin(), heights_.end());
    minH_ = *mn;
    maxH_ = *mx;
    ShapeChanged();
    return true;
}

float TerrainCollider::SampleHeight(const Vector3& worldPoint) const {
    if (countX_ < 2) return GetTransform().Position().y;
    Transform& t = GetTransform();
    Vector3 l = t.InverseTransformPoint(worldPoint);
    float fx = std::clamp(l.x / sizeX_ * static_cast<float>(countX_ - 1), 0.0f, static_cast<float>(countX_ - 1));
    float fz = std::clamp(l.z / sizeZ_ * static_cast<float>(countZ_ - 1), 0.0f, static_cast<float>(countZ_ - 1));
    // Stopping at countX_ - 2 keeps ix + 1 inside the grid on the far edge. With 5 samples over a
    // size of 8, x = 5 gives fx 2.5, ix 2, tx 0.5, and x = 8 gives fx 4, ix 3, tx 1.
    int ix = std::min(static_cast<int>(fx), countX_ - 2), iz = std::min(static_cast<int>(fz), countZ_ - 2);
    float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    auto h = [&](int x, int z) { return heights_[static_cast<size_t>(z) * countX_ + x]; };
    float a = h(ix, iz) + (h(ix + 1, iz) - h(ix, iz)) * tx;
    float b = h(ix, iz + 1) + (h(ix + 1, iz + 1) - h(ix, iz + 1)) * tx;
    return t.TransformPoint({l.x, a + (b - a) * tz, l.z}).y;
}

Bounds TerrainCollider::ComputeBounds() const {
    Transform& t = GetTransform();
    Bounds b;
    Vector3 c0 = t.TransformPoint({0, minH_, 0});
    b.SetMinMax(c0, c0);
    // The bits of i pick the corner: 5 is far x, lowest height, far z. Rotation can make any of
    // the eight the outermost, so all are taken.
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(t.TransformPoint({(i & 1) ? sizeX_ : 0.0f, (i & 2) ? maxH_ : minH_, (i & 4) ? sizeZ_ : 0.0f}));
    return b;
}

Vector3 TerrainCollider::ComputeClosestPoint(const Vector3& point) const { return CachedBounds().ClosestPoint(point); }

}  // namespace Engine
