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
// - The loading constructor (pivot, rows, template lookup): a grid of the pivot's size and rotation;
//   each row of this matrix is spawned from its template at its pose with its id, placed and written
//   into its cell and the cells above it; then every part's parent becomes the live root of the grid
//   carrying the row's `RootInstanceId` (none found, or 0: the parent stays). Stored rows are outside
//   input: a size out of bounds (`SizeInBounds`) gives no cells, and a row whose cell lies outside the grid, whose pose
//   is not finite or whose template is missing or no construction part is logged and skipped (its row stays in the
//   table). The first row of a cell wins: a later row of an occupied cell is logged and left in the table.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Matrix3D.h"
#include "engine/core/Ref.h"

class PrefabsManager;

namespace Game::BuildSystem {

class MatrixData;
class MatrixPivot;

// The persistent id of a part (its entity's id component), 0 when it has none.
std::int32_t PersistentIdOf(BuildObjectComponent* part);

class BuildMatrix : public Matrix3D<Engine::Ref<BuildObjectComponent>> {
public:
    using Part = Engine::Ref<BuildObjectComponent>;

    // The largest grid a stored size may ask for.
    static constexpr int MaxAxisCells = 256;
    static constexpr std::int64_t MaxCells = 1000000;
    static bool SizeInBounds(const Engine::Vector3Int& size);

    BuildMatrix() = default;
    BuildMatrix(std::int32_t id, const Engine::Vector3Int& size, const Engine::Quaternion& rotation)
        : Matrix3D(id, size, rotation) {}
    BuildMatrix(MatrixPivot& pivot, const std::vector<std::shared_ptr<MatrixData>>& rows, PrefabsManager* prefabs);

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
    void LoadPart(MatrixData& row, PrefabsManager* prefabs);
    void SetUpParents(const std::vector<std::shared_ptr<MatrixData>>& rows);

    struct Growth {
        Engine::Vector3Int size, shift, target;
        bool grows = false;
    };
    // The growth an insertion needs and the target after it; false (logged) when the root is in no cell.
    bool PlanGrowth(const Engine::Vector3Int& delta, int extraHeight, BuildObjectComponent* root, Growth& growth) const;
    void Grow(const Growth& growth);
};

}  // namespace Game::BuildSystem
