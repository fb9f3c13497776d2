/*
 * Builds a grid of parts from saved rows and enlarges it when a part is attached beyond its edge.
 * Loading runs in two passes: LoadPart spawns and places each part, then SetUpParents links parts
 * to their roots, which may stand in any row. Growth is planned first and applied later:
 * PlanGrowth computes the new size, the shift of existing content and the target cell without
 * changing anything, and Grow carries the plan out. Cells are therefore not stable, since growth
 * towards a negative side moves every part to a higher index.
 */
#include "Game/Core/BuildSystem/BuildMatrix.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

namespace {
std::string PartText(const BuildObjectComponent* part) { return part ? part->ToString() : std::string("null"); }
std::string NameOf(const BuildObjectComponent* part) { return part ? part->Owner()->Name() : std::string("null"); }

}  // namespace

// 0 stands for a null part or one without a GameId. Saved rows also use 0 for "no root", so it
// must not serve as a real id.
std::int32_t PersistentIdOf(BuildObjectComponent* part) {
    auto* id = part ? part->GameId() : nullptr;
    return id ? id->HandlerId() : 0;
}

// Zero is allowed on an axis and gives a grid without cells. The product is widened to 64 bits
// before multiplying, so large axes cannot wrap round and slip under the limit.
bool BuildMatrix::SizeInBounds(const Engine::Vector3Int& size) {
    for (int axis = 0; axis < 3; ++axis)
        if (size[axis] < 0 || size[axis] > MaxAxisCells) return false;
    return static_cast<std::int64_t>(size.x) * size.y * size.z <= MaxCells;
}

std::string CellText(const Engine::Vector3Int& cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ")";
}

BuildMatrix::BuildMatrix(MatrixPivot& pivot, const std::vector<std::shared_ptr<MatrixData>>& rows,
                         PrefabsManager* prefabs)
    : Matrix3D(pivot.MatrixId, Engine::Vector3Int::Zero(), Engine::Quaternion::Euler(pivot.EulerRotation())) {
    // A stored size is outside input: one out of bounds leaves the grid without cells.
    if (const Engine::Vector3Int size = pivot.MatrixSize(); SizeInBounds(size)) _elements = Resize(size);
    // With id 0 the grid keeps its size but loads no rows and links no parents.
    if (Id == 0) {
        Engine::Debug::LogError("[Matrix] Constructor. 0 matrixID");
        return;
    }
    for (const auto& row : rows)
        if (row && row->MatrixId == Id) LoadPart(*row, prefabs);
    SetUpParents(rows);
}

// Every failure skips just this row, and the rest of the grid still loads. The cell is checked
// before spawning, so a rejected row leaves no stray object in the scene.
void BuildMatrix::LoadPart(MatrixData& row, PrefabsManager* prefabs) {
    const auto cell = SerialObject::ReadIntVector(row.MatrixPosition);
    if (!cell || !Contains(*cell)) {
        Engine::Debug::LogError("[Matrix] " + row.ToString() + " is skipped: its cell \"" + row.MatrixPosition +
                                "\" lies outside the grid " + CellText(Size()));
        return;
    }
    // The first row of a cell wins: a second one (a copied row) would stand a second part there.
    if (const Part& earlier = GetElement(*cell)) {
        Engine::Debug::LogError("[Matrix] " + row.ToString() + " is left in the file unused: its cell " +
                                CellText(*cell) + " holds " + PartText(earlier.Get()) + " already");
        return;
    }
    BuildObjectComponent* part = BuildSaveModule::SpawnPart(row, prefabs);
    if (!part) return;
    // The saved id has to be on the part before SetUpParents runs, which matches parts to rows by
    // it.
    part->SetGameId(row.InstanceId);
    part->Place(false, true);
    if (part->Size.y == 0) {
        Engine::Debug::LogError("[Matrix] Cant write to matrix with size 0 " + row.ObjectId, part);
        Matrix3D::SetElement(*cell, Part(part));
    }
    SetElement(*cell, part);
    // Only neighbours loaded so far are seen here; SetUpParents repeats the call for each part it
    // matches to a row once the grid is full.
    DeactivateCombinesNearby(part, *cell);
    part->SetMatrixId(Id);
}

void BuildMatrix::SetUpParents(const std::vector<std::shared_ptr<MatrixData>>& rows) {
    // The first row of each id, and the first live part of each id in scan order.
    std::unordered_map<std::int32_t, MatrixData*> rowOf;
    // emplace keeps the first entry, so a later row with a duplicate id is ignored.
    for (const auto& row : rows)
        if (row) rowOf.emplace(row->InstanceId, row.get());
    std::unordered_map<std::int32_t, BuildObjectComponent*> partOf;
    // A part filling several cells is visited once per cell; emplace makes the repeats harmless.
    ForEachElement([&partOf](const Part& part, const Engine::Vector3Int&) {
        if (part && part->GameId()) partOf.emplace(PersistentIdOf(part.Get()), part.Get());
    });
    ForEachElement([&](const Part& cellPart, const Engine::Vector3Int& cell) {
        BuildObjectComponent* part = cellPart.Get();
        if (!part) return;
        if (!part->GameId()) {
            Engine::Debug::LogError("GameId Is Missing " + part->Owner()->Name(), part);
            return;
        }
        // A part without a row keeps its place in the grid but gets no parent.
        const auto row = rowOf.find(PersistentIdOf(part));
        if (row == rowOf.end()) {
            Engine::Debug::LogError("Null Save Data " + part->Owner()->Name(), part);
            return;
        }
        // 0 names no root.
        if (const std::int32_t rootId = row->second->RootInstanceId; rootId != 0)
            if (const auto root = partOf.find(rootId); root != partOf.end())
                part->SetParent(dynamic_cast<BuildRootObject*>(root->second));
        DeactivateCombinesNearby(part, cell);
    });
}

void BuildMatrix::SetElement(const Engine::Vector3Int& cell, BuildObjectComponent* part) {
    // A null part has no Size to read, so it is written with size zero.
    SetElementWithSize(cell, part, part ? part->Size : Engine::Vector3Int::Zero());
}

BuildMatrix::Cells BuildMatrix::CombineNeighbours(const Engine::Vector3Int& cell) const {
    Cells out;
    for (auto& pair : NotNullElementsPositions(cell, {2, 0, 2})) {
        // Offsets with equal x and z are dropped. That removes the cell itself at (0, 0) and also
        // (1, 1), while (1, 0) and (1, -1) stay.
        const Engine::Vector3Int d = pair.Value() - cell;
        if (d.x != d.z) out.push_back(pair);
    }
    return out;
}

void BuildMatrix::DeactivateCombinesNearby(BuildObjectComponent* part, const Engine::Vector3Int& cell) {
    if (!Engine::Exists(part)) return;
    // The direction runs from the neighbour to this cell and is turned by the matrix rotation.
    // Only `part` is changed, not the neighbours.
    for (auto& pair : CombineNeighbours(cell))
        part->SetActiveCombines(MatrixRotation * static_cast<Engine::Vector3>(cell - pair.Value()), false);
}

// Example: in a grid of size (3, 1, 3) with the root at (0, 0, 1), delta (-1, 0, 0) leads outside.
// The size becomes (4, 1, 3), the shift (1, 0, 0) and the target (0, 0, 1), while the root will
// move to (1, 0, 1).
bool BuildMatrix::PlanGrowth(const Engine::Vector3Int& delta, int extraHeight, BuildObjectComponent* root,
                             Growth& growth) const {
    const auto rootCells = FindIndexes(root);
    if (rootCells.empty()) {
        Engine::Debug::LogError("Element not Found " + PartText(root));
        return false;
    }
    const Engine::Vector3Int r = rootCells.front();
    // The extra height makes room for the upper cells of a tall part. With height 3 and delta y 1,
    // the test and the growth use 3, while the target stays 1 above the root.
    const Engine::Vector3Int d(delta.x, delta.y + extraHeight, delta.z);
    growth.size = Size();
    growth.shift = Engine::Vector3Int::Zero();
    growth.grows = !Contains(r + d);
    if (growth.grows)
        for (int axis = 0; axis < 3; ++axis) {
            // Once one axis leaves the grid, each axis grows by its own distance, even one that
            // would still have fitted.
            growth.size[axis] += std::abs(d[axis]);
            if (d[axis] < 0) growth.shift[axis] = -d[axis];
        }
    growth.target = r + growth.shift + delta;
    return true;
}

// Target and shift belong to the size at planning time, so the grid must not change between
// PlanGrowth and this call.
void BuildMatrix::Grow(const Growth& growth) {
    if (!growth.grows) return;
    Elements grown = Resize(growth.size);
    ForEachElement([&](const Part& part, const Engine::Vector3Int& cell) {
        const Engine::Vector3Int to = cell + growth.shift;
        grown[to.x][to.z][to.y] = part;
    });
    _elements = std::move(grown);
}

// Makes room without placing a part, and does not test whether the target is occupied.
bool BuildMatrix::ExpandMatrix(int dx, int dy, int dz, BuildObjectComponent* root) {
    Growth growth;
    if (!PlanGrowth({dx, dy, dz}, 0, root, growth)) return false;
    Grow(growth);
    return true;
}

bool BuildMatrix::CanExpandWithElement(const Engine::Vector3Int& delta, BuildObjectComponent* part,
                                       BuildObjectComponent* root) const {
    if (delta == Engine::Vector3Int::Zero()) {
        Engine::Debug::LogError("No delta");
        return false;
    }
    const int extraHeight = part ? std::max(part->Size.y - 1, 0) : 0;
    Growth growth;
    if (!PlanGrowth(delta, extraHeight, root, growth)) {
        Engine::Debug::LogError("[Matrix] RootNotFound  " + NameOf(part) + " Root Object: " + NameOf(root));
        return false;
    }
    const Engine::Vector3Int& t = growth.target;
    // The growth test includes the extra height but the target does not, so they can disagree.
    // With the root at y 0, delta y -1 and height 3, the test looks at y 1; if that lies inside,
    // nothing grows and the target y is -1.
    if (t.x < 0 || t.y < 0 || t.z < 0 || t.x >= growth.size.x || t.y >= growth.size.y || t.z >= growth.size.z) {
        Engine::Debug::LogError("OutOfRange. Expand exception DeltaXYZ : (" + CellText(delta) + ") FinalXYZ : (" +
                                std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.z) + ")");
        return false;
    }
    // The occupant's cell before growth: shifting moves content and target alike.
    if (GetElement(t - growth.shift)) {
        Engine::Debug::Log("Final Pos [" + std::to_string(t.x) + " " + std::to_string(t.y) + " " + std::to_string(t.z) +
                           "]");
        return false;
    }
    return true;
}

bool BuildMatrix::ExpandMatrixWithElement(const Engine::Vector3Int& delta, BuildObjectComponent* part,
                                          BuildObjectComponent* root) {
    // All refusals happen before Grow, so a failed call leaves the grid as it was. This check has
    // already planned successfully with the same input, so the second PlanGrowth needs no test.
    if (!CanExpandWithElement(delta, part, root)) return false;
    const int extraHeight = part ? std::max(part->Size.y - 1, 0) : 0;
    Growth growth;
    PlanGrowth(delta, extraHeight, root, growth);
    Grow(growth);
    const Engine::Vector3Int& t = growth.target;
    Engine::Debug::Log("finalX_ " + std::to_string(t.x) + "; finalY_ " + std::to_string(t.y) + "; finalZ_ " +
                       std::to_string(t.z));
    // Only the height is passed on, at least 1; the part's x and z sizes are left out. A part of
    // size (2, 3, 2) is written with (0, 3, 0).
    SetElementWithSize(t, part, {0, std::max(part ? part->Size.y : 0, 1), 0});
    return true;
}

}  // namespace Game::BuildSystem
