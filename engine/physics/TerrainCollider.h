#pragma once
// A height field: a grid of countX by countZ heights (metres, row by row along x) spanning sizeX by
// sizeZ from the object's position towards +x and +z. Static only.
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

class TerrainCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Terrain; }
    // Needs at least 2 by 2 samples, finite heights and a positive size; otherwise logs an error and
    // keeps the previous data.
    bool SetHeights(int countX, int countZ, std::vector<float> heights, float sizeX, float sizeZ);
    int CountX() const { return countX_; }
    int CountZ() const { return countZ_; }
    float SizeX() const { return sizeX_; }
    float SizeZ() const { return sizeZ_; }
    const std::vector<float>& Heights() const { return heights_; }
    float MinHeight() const { return minH_; }
    float MaxHeight() const { return maxH_; }
    // Height of the surface (world y) under a world point, bilinear inside the grid, clamped outside.
    float SampleHeight(const Vector3& worldPoint) const;

protected:
    Bounds ComputeBounds() const override;
    Vector3 ComputeClosestPoint(const Vector3& point) const override;

private:
    int countX_ = 0, countZ_ = 0;
    float sizeX_ = 0, sizeZ_ = 0;
    float minH_ = 0, maxH_ = 0;
    std::vector<float> heights_;
};

}  // namespace Engine
