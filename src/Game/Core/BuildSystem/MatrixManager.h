#pragma once
// The scene's build matrices (a scene singleton; reach it through `Instance()` at each use). A matrix
// is made when a root part is placed on its own; a part placed on a root's dot joins the root's
// matrix. Matrices are held by shared pointers: a caller keeps the pointer only for one operation.
//
// - `NewElement(root, part, dot)`: the part joins the root's matrix at the root's first cell + the
//   dot's `MatrixLocalDelta` (floored), growing the grid, or founds a matrix (no dot or root, and the
//   part is a root). True when the part stands in a matrix. A join the grid refuses (see BuildMatrix)
//   leaves the grid as it was and gives the part no id; no dot for a part that is no root, and a root
//   in no matrix, are logged too (the part keeps its new id).
// - `IsStable(matrix, type, cell)`: whether a part of that kind would stand there (live parts only).
// - `DeleteElementWithDependencies(part, matrix)`: the part's "MatrixData" row and cells go, and the
//   parts resting on it settle: they stay, drop one storey (3 cells, 4 world units) or, when the cell
//   below is taken or lies below the grid, are handed to the entity removal chain.
// - `ReplaceElementWith(old, new)`: `new` takes old's cells and persistent id (the id's registration
//   moves with it).
// - `Save(slot)` (on the save signal while enabled): nothing without matrices; else one "MatrixPivot"
//   row per matrix and one "MatrixData" row per live part, written once from its first cell in scan
//   order (key: its persistent id, 0 without one), into the slot's open transaction. The rows of
//   parts that stood in a grid in this run (loaded or saved) and stand in none now are deleted, so a
//   part gone by any road is not respawned; rows no load used stay.
// - `Loading(slot)` (on the load signal while enabled; `Load()` the same): the list is made afresh
//   from the slot's pivots and rows (see BuildMatrix's loading constructor); a pivot without rows,
//   with id 0, with a size out of bounds or a rotation that is not finite is logged and skipped; the
//   rows of a matrix without a pivot get an error line and stay in the table.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/BuildSystem/BuildMatrix.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/Scriptable/CarcassDot.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/VectorInt.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class BuildRootObject;
class MatrixPivot;

class MatrixManager : public Patterns::Portable::Singletons::SingletonMono<MatrixManager> {
public:
    using Parts = std::vector<Engine::Ref<BuildObjectComponent>>;

    static constexpr int MATRIX_SIZE_Y = 3;
    static constexpr int WORLD_SIZE_Y = 4;

    const std::vector<std::shared_ptr<BuildMatrix>>& MatrixList() const { return _matrixList; }
    // Loading fills the list afresh.
    void ClearMatrixList() { _matrixList.clear(); }
    void AddMatrix(std::shared_ptr<BuildMatrix> matrix) { _matrixList.push_back(std::move(matrix)); }

    std::shared_ptr<BuildMatrix> NewMatrix(std::int32_t matrixId, BuildRootObject* root);
    bool NewElement(BuildObjectComponent* root, BuildObjectComponent* part,
                    const SciptableObjects::Buildings::CarcassDot* dot);
    std::shared_ptr<BuildMatrix> FindMatrixById(std::int32_t id) const;
    void SetBuildingMatrixData(BuildMatrix& matrix, BuildObjectComponent* part, BuildRootObject* root);
    void DeactivateCombines(BuildMatrix& matrix, BuildObjectComponent* part, const Engine::Vector3Int& cell);

    static bool IsStable(const BuildMatrix& matrix, Game::BuildSystem::BuildType buildType,
                         const Engine::Vector3Int& cell);
    static bool IsStable(const BuildMatrix& matrix, const BuildObjectComponent& part, const Engine::Vector3Int& cell) {
        return IsStable(matrix, part.BuildType, cell);
    }
    std::optional<Parts> FindDependencies(const BuildMatrix& matrix, const BuildObjectComponent& part,
                                          const Engine::Vector3Int& cell);
    void DropDownElement(BuildMatrix& matrix, BuildObjectComponent* part, const Engine::Vector3Int& cell);
    void MoveDependencies(BuildObjectComponent* part, const Engine::Vector3Int& cell, BuildMatrix& matrix);
    void DeleteElementWithDependencies(BuildObjectComponent* part, std::shared_ptr<BuildMatrix> matrix);
    bool ReplaceElementWith(BuildObjectComponent* oldPart, BuildObjectComponent* newPart);
    // The old part's persistent id moves to the new part (its registration with it); the id, 0 for none.
    static std::int32_t HandOverGameId(BuildObjectComponent* oldPart, BuildObjectComponent* newPart);
    void DeleteDependencies(BuildRootObject* root, const Engine::Vector3Int& cell, std::shared_ptr<BuildMatrix> matrix);
    void DeleteElement(BuildObjectComponent* part);
    void PrintMatrix(const BuildMatrix&) {}

    void Save(int slot);
    void Loading(int slot);
    void Load() { Loading(0); }

    void OnEnable() override;
    void OnDisable() override;

    // Developer view: one primitive shape per non-empty cell, one world unit per cell, by kind.
    template <class E>
    static void Build(const Extensions::Tri<E>& cells);
    static std::vector<Engine::Ref<Engine::SceneObject>>& debugPrimitives();

    // Hands a part to the entity removal chain (its object goes at the next removal pass).
    static void RemovePart(BuildObjectComponent* part);

private:
    static void BuildPrimitive(BuildObjectComponent* part, const Engine::Vector3Int& cell);
    bool CanLoad(MatrixPivot& pivot, bool hasRows);
    // Rows of a matrix that has no pivot cannot be placed: an error line per matrix, rows kept.
    void ReportRowsWithoutPivot(const std::vector<std::shared_ptr<MatrixPivot>>& pivots,
                                const std::vector<std::shared_ptr<MatrixData>>& rows);

    std::vector<std::shared_ptr<BuildMatrix>> _matrixList;
    // Ids whose "MatrixData" rows this run loaded or wrote.
    std::set<std::int32_t> storedIds_;
    Engine::EventToken saveToken_, loadToken_;
};

template <class E>
void MatrixManager::Build(const Extensions::Tri<E>& cells) {
    for (auto& shape : debugPrimitives())
        if (shape) Engine::Runtime::Current().Destroy(shape.Get());
    debugPrimitives().clear();
    for (std::size_t x = 0; x < cells.size(); ++x)
        for (std::size_t z = 0; z < cells[x].size(); ++z)
            for (std::size_t y = 0; y < cells[x][z].size(); ++y)
                if (auto* part = dynamic_cast<BuildObjectComponent*>(cells[x][z][y].Get()))
                    BuildPrimitive(part, {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)});
}

ENGINE_TYPE(MatrixManager, "Game.BuildSystem.MatrixManager");

}  // namespace Game::BuildSystem
