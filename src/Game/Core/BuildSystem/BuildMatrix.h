#pragma once
// The grid of the parts snapped together around one root part. `Id` is the root's persistent id,
// `MatrixRotation` the root's world rotation when the matrix was made.
//
// - `ExpandMatrix(dx, dy, dz, root)`: when the root's first cell + (dx, dy, dz) lies outside, every axis
//   grows by the magnitude of its delta (also the axes that fitted) and an axis with a negative delta
//   shifts the content by that magnitude; id and rotation stay.
// - `ExpandMatrixWithElement(delta, part, root)`: grows the grid to hold the part's top cell (height
//   Size.y - 1 above the target), then writes the part at root's first cell + delta and the cells
//   above it. A zero delta ("No delta"), a root in no cell ("Element not Found ", "[Matrix]
//   RootNotFound  "), a target below the grid ("OutOfRange. Expand exception ...") and an occupied
//   target ("Final Pos [x y z]") are logged and answer false with the grid exactly as it was.
// - `DeactivateCombinesNearby(part, cell)`: the part hides its joining pieces facing its neighbours.
#include <cstdint>

#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Matrix3D.h"
#include "engine/core/Ref.h"

namespace Game::BuildSystem {

class BuildMatrix : public Matrix3D<Engine::Ref<BuildObjectComponent>> {
public:
    using Part = Engine::Ref<BuildObjectComponent>;

    BuildMatrix() = default;
    BuildMatrix(std::int32_t id, const Engine::Vector3Int& size, const Engine::Quaternion& rotation)
        : Matrix3D(id, size, rotation) {}

    using Matrix3D::SetElement;
    // The part with its height: its cell and the Size.y - 1 cells above it.
    void SetElement(const Engine::Vector3Int& cell, BuildObjectComponent* part);

    void DeactivateCombinesNearby(BuildObjectComponent* part, const Engine::Vector3Int& cell);
    bool ExpandMatrix(int dx, int dy, int dz, BuildObjectComponent* root);
    bool ExpandMatrixWithElement(const Engine::Vector3Int& delta, BuildObjectComponent* part,
                                 BuildObjectComponent* root);
    // The checks of ExpandMatrixWithElement without changing anything (each failure is logged).
    bool CanExpandWithElement(const Engine::Vector3Int& delta, BuildObjectComponent* part,
                              BuildObjectComponent* root) const;

    // Neighbours of a cell for joining pieces: live cells of the 5 x 1 x 5 square at its level whose x
    // offset differs from their z offset (drops the cell itself and one diagonal).
    Cells CombineNeighbours(const Engine::Vector3Int& cell) const;

private:
    struct Growth {
        Engine::Vector3Int size, shift, target;
        bool grows = false;
    };
    // The growth an insertion needs and the target after it; false (logged) when the root is in no cell.
    bool PlanGrowth(const Engine::Vector3Int& delta, int extraHeight, BuildObjectComponent* root, Growth& growth) const;
    void Grow(const Growth& growth);
};

}  // namespace Game::BuildSystem
