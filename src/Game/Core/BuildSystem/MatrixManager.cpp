/*
 * Keeps the build grids in step with the parts in the scene. A part enters through NewElement,
 * which founds a grid or joins one, and from then on its matrix id leads back to the grid in
 * _matrixList. When a part goes, its cells are emptied first and the parts near it are then tested
 * with IsStable, which reads the grid as it stands, so the order of grid edits decides what falls.
 * Loading rebuilds the list from table rows and Save writes it back; storedIds_ links the two,
 * telling Save which rows belong to parts that have since gone.
 */
#include "Game/Core/BuildSystem/MatrixManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/BuildSystem/BuildExtensions.h"
#include "Game/Core/BuildSystem/BuildRootObject.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/BuildSystem/MatrixSaveModule.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Renderer.h"

namespace Game::BuildSystem {

using Game::Core::Development::Components::GameIdComponent;

namespace {
// Type name handed to LogException; nothing is thrown, so callers go on to their own return.
constexpr const char* kArgumentError = "System.ArgumentException";

// Cells are integers, while rotation and the neighbour searches work on float vectors.
Engine::Vector3 V(const Engine::Vector3Int& v) { return static_cast<Engine::Vector3>(v); }
}  // namespace

// The grid starts as a single cell, (1, 1, 1), with the root at (0, 0, 0), and takes over the
// root's world rotation. Later code turns grid directions into world directions with that
// rotation. Without a root the rotation is identity and the one cell holds an empty reference.
std::shared_ptr<BuildMatrix> MatrixManager::NewMatrix(std::int32_t matrixId, BuildRootObject* root) {
    Engine::Debug::Log("[MatrixManager] Creating New Matrix: " + std::to_string(matrixId), this);
    auto matrix =
        std::make_shared<BuildMatrix>(matrixId, Engine::Vector3Int::One(),
                                      root ? root->Owner()->GetTransform().Rotation() : Engine::Quaternion::Identity());
    // The qualified call picks the plain Matrix3D setter. DropDownElement writes its cells the
    // same way.
    matrix->Matrix3D::SetElement(Engine::Vector3Int::Zero(), BuildMatrix::Part(root));
    if (root) root->SetMatrixId(matrixId);
    _matrixList.push_back(matrix);
    return matrix;
}

bool MatrixManager::NewElement(BuildObjectComponent* root, BuildObjectComponent* part,
                               const SciptableObjects::Buildings::CarcassDot* dot) {
    if (!Engine::Exists(part)) {
        Engine::Debug::LogError("[MatrixManager] CANT CREATE NEW MATRIX! NO DATA", this);
        return false;
    }
    if (!dot || !Engine::Exists(root)) {
        // The id has to exist before NewMatrix, because the founding root's persistent id becomes
        // the id of the matrix.
        part->CreateGameId();
        if (auto* newRoot = dynamic_cast<BuildRootObject*>(part)) {
            NewMatrix(PersistentIdOf(part), newRoot);
            return true;
        }
        Engine::Debug::LogError("[MatrixManager] CANT CREATE NEW MATRIX! NO DATA", this);
        return false;
    }
    auto matrix = FindMatrixById(root->MatrixId());
    if (!matrix) {
        part->CreateGameId();
        Engine::Debug::LogException("Cant Find Existing Matrix " + std::to_string(root->MatrixId()), kArgumentError,
                                    this);
        return false;
    }
    // Flooring goes towards minus infinity, so a delta of (1.9, 0, -0.5) becomes the offset (1, 0,
    // -1).
    const Engine::Vector3Int offset = Engine::Vector3Int::FloorToInt(dot->MatrixLocalDelta);
    // A join the grid refuses changes nothing and gives no id.
    if (!matrix->CanExpandWithElement(offset, part, root)) return false;
    // The order matters here: the grid has already agreed, the part gets its id, then it takes its
    // cells, and only then can SetBuildingMatrixData look up its cell. A root that is no
    // BuildRootObject leaves the part with a null parent.
    part->CreateGameId();
    matrix->ExpandMatrixWithElement(offset, part, root);
    SetBuildingMatrixData(*matrix, part, dynamic_cast<BuildRootObject*>(root));
    return true;
}

// Linear search, first match wins. The result is null for an id that no listed matrix carries, so
// callers test it before use.
std::shared_ptr<BuildMatrix> MatrixManager::FindMatrixById(std::int32_t id) const {
    for (const auto& m : _matrixList)
        if (m->Id == id) return m;
    return nullptr;
}

// The part must already stand in the grid, since its cell is looked up there. A dead part gets no
// parent or matrix id; the call to DeactivateCombines then only logs the error.
void MatrixManager::SetBuildingMatrixData(BuildMatrix& matrix, BuildObjectComponent* part, BuildRootObject* root) {
    if (!Engine::Exists(part)) {
        DeactivateCombines(matrix, part, {});
        return;
    }
    DeactivateCombines(matrix, part, matrix.FindIndex(part));
    part->SetParent(root);
    part->SetMatrixId(matrix.Id);
}

void MatrixManager::DeactivateCombines(BuildMatrix& matrix, BuildObjectComponent* part, const Engine::Vector3Int& c) {
    if (!Engine::Exists(part)) {
        Engine::Debug::LogException("DeactivateCombines (Parameter 'buildObject')", kArgumentError, this);
        return;
    }
    // Both sides of a joint are switched off. Each part receives the vector from the other cell to
    // its own, turned into world space: with the part at (3, 0, 0) and a neighbour at (0, 0, 0),
    // the part gets (3, 0, 0) and the neighbour (-3, 0, 0), each times MatrixRotation.
    const auto neighbours = matrix.CombineNeighbours(c);
    for (auto& pair : neighbours) part->SetActiveCombines(matrix.MatrixRotation * V(c - pair.Value()), false);
    for (auto& pair : neighbours) {
        // A pair without a part has no far side to switch off; the near side was already done in
        // the loop above.
        if (!pair.Key()) {
            Engine::Debug::LogError("DeactivateCombines Null Ref", this);
            continue;
        }
        pair.Key()->SetActiveCombines(matrix.MatrixRotation * V(pair.Value() - c), false);
    }
}

// The rule depends on the kind of part and reads only the grid, so a support counts until its
// cells are emptied. Remove the lost support from the matrix before asking.
bool MatrixManager::IsStable(const BuildMatrix& matrix, Game::BuildSystem::BuildType buildType,
                             const Engine::Vector3Int& c) {
    using Game::BuildSystem::BuildType;
    const Engine::Vector3 cell = V(c);
    const Engine::Vector3 below = V(c - Engine::Vector3Int(0, 1, 0));
    const Engine::Vector3 square(1.0f, 0.0f, 1.0f);
    switch (buildType) {
        // A foundation needs company in its own layer, not support from below: the extent has no
        // height.
        case BuildType::Foundation: return BuildExtensions::NotNullCount(matrix, cell, {2.0f, 0.0f, 2.0f}) >= 1;
        case BuildType::Floor:
        // At least three supports are needed in the layer just below. A floor at (3, 3, 3) is
        // tested around (3, 2, 3); with two parts there, 2 > 2 fails and it falls.
        case BuildType::Roof: return BuildExtensions::NotNullCount(matrix, below, square) > 2;
        case BuildType::Wall:
            // One support is enough, either around the cell one layer down or exactly two layers
            // down, where the empty extent looks at a single cell.
            return BuildExtensions::NotNullCount(matrix, below, square) +
                       BuildExtensions::NotNullCount(matrix, V(c - Engine::Vector3Int(0, 2, 0)), {}) >=
                   1;
        case BuildType::Pole: return BuildExtensions::NotNullCount(matrix, below, square) >= 1;
        // Stairs and the remaining kinds count as stable everywhere, so MoveDependencies never
        // drops them.
        default: return true;
    }
}

// Collects the parts that may rest on this one; whether they really lose their hold is decided
// later by IsStable. The search is centred on the cell plus the part's size, so a part of size (1,
// 3, 1) at (2, 0, 2) is searched around (3, 3, 3). No value means that this kind carries nothing,
// which differs from an empty list.
std::optional<MatrixManager::Parts> MatrixManager::FindDependencies(const BuildMatrix& matrix,
                                                                    const BuildObjectComponent& part,
                                                                    const Engine::Vector3Int& c) {
    using Game::BuildSystem::BuildType;
    const Engine::Vector3Int centre = c + part.Size;
    const std::string type = BuildTypeName(part.BuildType);
    switch (part.BuildType) {
        case BuildType::Foundation:
        case BuildType::Floor:
        case BuildType::Wall: {
            // A wall is searched in one flat layer, while foundations and floors also reach one
            // cell up and down.
            const Engine::Vector3 extent = part.BuildType == BuildType::Wall ? Engine::Vector3(1.0f, 0.0f, 1.0f)
                                                                             : Engine::Vector3(1.0f, 1.0f, 1.0f);
            auto found = BuildExtensions::NotNullElements<BuildObjectComponent>(matrix, V(centre), extent);
            Engine::Debug::Log(type + " " + std::to_string(found.size()), this);
            return found;
        }
        case BuildType::Pole: {
            auto found = BuildExtensions::NotNullElements<BuildObjectComponent>(matrix, V(centre), {1.0f, 0.0f, 1.0f});
            Engine::Debug::Log(
                type + " " + std::to_string(found.size()) + " " + CellText(centre + Engine::Vector3Int::Up()), this);
            return found;
        }
        case BuildType::Stairs:
        case BuildType::Roof: return std::nullopt;
        case BuildType::Null: break;
        default: Engine::Debug::LogError("[MatrixManager] Type Not Found", this); break;
    }
    Engine::Debug::Log("Object Stable " + type, this);
    return std::nullopt;
}

// A part with an entity is only marked here and goes later, so its object still exists when this
// returns. That is why callers empty its cells themselves. A part without an entity is passed to
// the runtime's Destroy directly.
void MatrixManager::RemovePart(BuildObjectComponent* part) {
    if (!Engine::Exists(part)) return;
    if (auto* entity = part->Entity()) {
        entity->CreateAndAdd<Game::Core::Development::Components::DestroyComponent>();
        return;
    }
    Engine::Runtime::Current().Destroy(part->Owner());
}

void MatrixManager::DropDownElement(BuildMatrix& matrix, BuildObjectComponent* d, const Engine::Vector3Int& p) {
    if (!Engine::Exists(d)) return;
    // One storey is 3 grid layers but 4 world units, so the cell and the transform move by
    // different numbers. A part at (2, 3, 2) aims for (2, 0, 2); one at (2, 1, 2) aims for (2, -2,
    // 2), which lies below the grid.
    const Engine::Vector3Int t = p - Engine::Vector3Int(0, MATRIX_SIZE_Y, 0);
    if (matrix.GetElement(t)) {
        Engine::Debug::LogError("[MatrixManager] Position is not Free " + V(t).ToString(), this);
        matrix.RemoveElement(d);
        RemovePart(d);
        return;
    }
    Engine::Debug::LogWarning(
        "[MatrixManager] Move " + BuildTypeName(d->BuildType) + " To Free Position " + V(t).ToString(), this);
    Engine::Transform& transform = d->Owner()->GetTransform();
    // The drop follows the part's own up axis, not the world's.
    transform.SetPosition(transform.Position() - transform.Up() * static_cast<float>(WORLD_SIZE_Y));
    // The old cells must be emptied before the new ones are written: a part of height 4 overlaps
    // its old place after a drop of 3, and a later removal would clear the new cells too.
    matrix.RemoveElement(d);
    if (!matrix.Contains(t)) {
        // Below the grid the part would stand unsaved with a stale matrix id: it is removed instead.
        RemovePart(d);
        return;
    }
    // Fills a column upwards from the target. A height of 0 still takes one cell, as otherwise the
    // part would drop out of the grid, and cells above the top are skipped.
    for (int i = 0; i < std::max(d->Size.y, 1); ++i) {
        const Engine::Vector3Int cell = t + Engine::Vector3Int::Up() * i;
        if (matrix.Contains(cell)) matrix.Matrix3D::SetElement(cell, BuildMatrix::Part(d));
    }
}

// Settles the parts around cell c, the place the given part holds or has just left. Each part that
// falls is followed by a search around its own former cell, so a collapse spreads upwards. The
// recursion ends because a falling part either lands three layers lower or leaves the grid.
void MatrixManager::MoveDependencies(BuildObjectComponent* part, const Engine::Vector3Int& c, BuildMatrix& matrix) {
    if (!Engine::Exists(part)) return;
    auto dependencies = FindDependencies(matrix, *part, c);
    if (!dependencies) return;
    Engine::Debug::LogWarning("[MatrixManager] Build Object Dependencies " + std::to_string(dependencies->size()),
                              this);
    for (auto& entry : *dependencies) {
        BuildObjectComponent* d = entry.Get();
        if (!d) continue;
        // The list was taken before the loop began, and a nested call may have moved or removed
        // this part since, so its cells are looked up afresh.
        const auto cells = matrix.FindIndexes(d);
        if (cells.empty()) continue;  // already dropped out of the grid
        const Engine::Vector3Int p = cells.front();
        if (IsStable(matrix, d->BuildType, p)) continue;
        DropDownElement(matrix, d, p);
        // Here p is the cell before the drop: what rested on the part has to be looked for there,
        // not where it landed.
        MoveDependencies(d, p, matrix);
    }
}

// Without a matrix argument the part's own matrix id is used, and id 0 means it stands in none.
// The part's object is not destroyed here; that stays with the caller.
void MatrixManager::DeleteElementWithDependencies(BuildObjectComponent* part, std::shared_ptr<BuildMatrix> matrix) {
    if (!Engine::Exists(part)) return;
    if (part->MatrixId() == 0) {
        Engine::Debug::LogError("buildObject.MatrixId == 0", this);
        return;
    }
    if (!matrix) matrix = FindMatrixById(part->MatrixId());
    if (!matrix) return;
    // The cells are read before the removal, because afterwards the grid could no longer tell
    // where the part stood.
    const auto cells = matrix->FindIndexes(part);
    MatrixData::DeleteRow(PersistentIdOf(part));
    // A part that holds no cell has no dependants to settle.
    if (cells.empty()) return;
    // Must come before MoveDependencies, or the part would still count as support for its
    // neighbours.
    matrix->RemoveElement(part);
    MoveDependencies(part, cells.front(), *matrix);
}

bool MatrixManager::ReplaceElementWith(BuildObjectComponent* oldPart, BuildObjectComponent* newPart) {
    if (!Engine::Exists(oldPart) || !Engine::Exists(newPart)) return false;
    auto matrix = FindMatrixById(oldPart->MatrixId());
    if (!matrix) return false;
    // The swap comes first, so that SetBuildingMatrixData can find the new part's cell. The new
    // part also takes over the old one's parent. The old object is left for the caller to remove.
    matrix->ReplaceElement(oldPart, newPart);
    SetBuildingMatrixData(*matrix, newPart, oldPart->GetParent());
    HandOverGameId(oldPart, newPart);
    return true;
}

std::int32_t MatrixManager::HandOverGameId(BuildObjectComponent* oldPart, BuildObjectComponent* newPart) {
    auto* oldEntity = oldPart->Entity();
    auto* oldId = oldEntity ? oldEntity->Get<GameIdComponent>() : nullptr;
    // Copied now, because the component that holds the id is deleted before the new part receives
    // it.
    const std::int32_t id = oldId ? oldId->HandlerId() : 0;
    if (oldId) {
        auto* runner = Patterns::ECS::SystemsManager::Instance();
        // The old registration is released while the component still carries the id, and only then
        // is the id cleared and passed on. Without a running identifier system this step is
        // skipped and the id still moves.
        if (auto* ids = runner ? runner->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr)
            ids->Release(oldId);
        oldId->SetHandlerId(0);
        oldEntity->Delete<GameIdComponent>();
    }
    newPart->TakeOverGameId(id);
    return id;
}

void MatrixManager::DeleteDependencies(BuildRootObject* root, const Engine::Vector3Int& c,
                                       std::shared_ptr<BuildMatrix> matrix) {
    if (!Engine::Exists(root)) {
        Engine::Debug::LogError("[MatrixManager] Build Data Not Found", this);
        return;
    }
    if (!matrix) matrix = FindMatrixById(root->MatrixId());
    if (!matrix || !root->CarcassAsset) return;
    // A copy of the dots, used by both passes.
    const auto dots = root->CarcassAsset->Dots;
    const auto cellOf = [&c](const SciptableObjects::Buildings::CarcassDot& dot) {
        return Engine::Vector3Int(c.x + static_cast<int>(dot.MatrixLocalDelta.x),
                                  c.y + static_cast<int>(dot.MatrixLocalDelta.y),
                                  c.z + static_cast<int>(dot.MatrixLocalDelta.z));
    };
    // First pass: unstable parts that are not roots leave the grid and go to removal. This comes
    // first because each removal can take support from the roots tested in the second pass.
    for (const auto& dot : dots) {
        const Engine::Vector3Int q = cellOf(dot);
        BuildObjectComponent* part = matrix->GetElement(q).Get();
        if (!part || dynamic_cast<BuildRootObject*>(part) || IsStable(*matrix, part->BuildType, q)) continue;
        matrix->RemoveElement(part);
        RemovePart(part);
    }
    for (const auto& dot : dots) {
        const Engine::Vector3Int q = cellOf(dot);
        auto* part = dynamic_cast<BuildRootObject*>(matrix->GetElement(q).Get());
        // An unstable root is not removed outright like the parts above; the parts found around it
        // are settled instead.
        if (part && !IsStable(*matrix, part->BuildType, q)) MoveDependencies(part, q, *matrix);
    }
}

void MatrixManager::DeleteElement(BuildObjectComponent* part) {
    if (!Engine::Exists(part)) return;
    // Only the cells are emptied: dependants are not settled and the row stays for now. If the
    // part was loaded or saved before, the next Save finds its id missing from the grids and
    // deletes the row.
    if (auto matrix = FindMatrixById(part->MatrixId())) matrix->RemoveElement(part);
}

void MatrixManager::OnEnable() {
    // The tokens are kept because OnDisable needs them to unsubscribe.
    saveToken_ = Patterns::SaveSystems::SaveController::OnSave().Add(this, &MatrixManager::Save);
    loadToken_ = Patterns::SaveSystems::SaveController::OnLoad().Add(this, &MatrixManager::Loading);
}

void MatrixManager::OnDisable() {
    Patterns::SaveSystems::SaveController::OnSave().Remove(saveToken_);
    Patterns::SaveSystems::SaveController::OnLoad().Remove(loadToken_);
}

void MatrixManager::Save(int) {
    // Leaves storedIds_ untouched too, so an emptied list deletes no rows.
    if (_matrixList.empty()) return;
    Engine::Debug::Log("[MatrixManager] -> SaveGameFiles.", this);
    Engine::Debug::Log("[MatrixManager] -> Matrix Count: " + std::to_string(_matrixList.size()), this);
    MatrixSaveModule::Rows rows;
    MatrixSaveModule::Pivots pivots(_matrixList.size());
    std::set<std::int32_t> written;
    for (std::size_t i = 0; i < _matrixList.size(); ++i) {
        const BuildMatrix& matrix = *_matrixList[i];
        pivots[i] = std::make_shared<MatrixPivot>(matrix.Id, matrix.Size(), matrix.MatrixRotation);
        // The scan visits cells, so a part of several cells turns up repeatedly. The first visit
        // fixes the cell that is stored.
        matrix.ForEachElement([&](const BuildMatrix::Part& cell, const Engine::Vector3Int& at) {
            BuildObjectComponent* part = cell.Get();
            if (!part) return;
            const std::int32_t key = PersistentIdOf(part);
            if (!written.insert(key).second) return;  // each part once, from its first cell
            rows.push_back(std::make_shared<MatrixData>(key, SerialObject::TemplateName(part->Owner()->Name()),
                                                        *part->Owner(), matrix.Id, at,
                                                        PersistentIdOf(part->GetParent())));
        });
    }
    MatrixSaveModule::Save(rows, pivots);
    // Parts that left every grid since they were stored: their rows would respawn them.
    std::vector<std::int32_t> gone;
    // Both inputs must be sorted, which std::set guarantees. With stored ids {4, 7, 9} and written
    // ids {4, 9, 12}, only 7 is gone; afterwards {4, 9, 12} becomes the stored set.
    std::set_difference(storedIds_.begin(), storedIds_.end(), written.begin(), written.end(), std::back_inserter(gone));
    MatrixSaveModule::DeleteRows(gone);
    storedIds_ = std::move(written);
}

// Runs before the grid is built, so a bad size never reaches the BuildMatrix constructor. A
// refused pivot is skipped alone and the other matrices still load.
bool MatrixManager::CanLoad(MatrixPivot& pivot, bool hasRows) {
    const std::string id = std::to_string(pivot.MatrixId);
    if (!hasRows) {
        Engine::Debug::LogError("[Matrix] No data loaded for " + id, this);
        return false;
    }
    if (pivot.MatrixId == 0) {
        Engine::Debug::LogError("matrix.MatrixId == 0", this);
        return false;
    }
    // Read directly rather than through MatrixSize(), which turns a damaged text into zero and so
    // hides the difference.
    const auto size = SerialObject::ReadIntVector(pivot.Size);
    if (!size || !BuildMatrix::SizeInBounds(*size)) {
        Engine::Debug::LogError(
            "[MatrixManager] -> Load: matrix " + id + " is skipped: its size \"" + pivot.Size + "\" is out of bounds",
            this);
        return false;
    }
    const Engine::Vector3 euler = pivot.EulerRotation();
    // A NaN or infinite angle would spread into the matrix rotation. A damaged text reads as zero,
    // passes this test and gives an unrotated matrix.
    if (!std::isfinite(euler.x) || !std::isfinite(euler.y) || !std::isfinite(euler.z)) {
        Engine::Debug::LogError(
            "[MatrixManager] -> Load: matrix " + id + " is skipped: its rotation is not finite " + pivot.Rotation,
            this);
        return false;
    }
    return true;
}

void MatrixManager::ReportRowsWithoutPivot(const std::vector<std::shared_ptr<MatrixPivot>>& pivots,
                                           const std::vector<std::shared_ptr<MatrixData>>& rows) {
    // Ids of pivots that CanLoad will refuse count as known too, so their rows are not reported
    // here. With rows of matrices 5, 5 and 8 and a pivot for 8 only, there is one line, for matrix
    // 5 with 2 rows.
    std::set<std::int32_t> known;
    for (const auto& pivot : pivots)
        if (pivot) known.insert(pivot->MatrixId);
    std::map<std::int32_t, int> orphans;  // matrix id -> its rows
    for (const auto& row : rows)
        if (row && !known.count(row->MatrixId)) ++orphans[row->MatrixId];
    for (const auto& [id, count] : orphans)
        Engine::Debug::LogError("[MatrixManager] -> Load: matrix " + std::to_string(id) + " has no pivot; its " +
                                    std::to_string(count) + " part row" + (count > 1 ? "s are" : " is") +
                                    " left in the file unused",
                                this);
}

void MatrixManager::Loading(int) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[MatrixManager] -> Load: no game database", this);
        return;
    }
    // Snapshots: placing the parts may write.
    const auto pivots = *db->Table<MatrixPivot>();
    const auto rows = *db->Table<MatrixData>();
    // Comes before the early returns, so that rows are reported even when there is no pivot at
    // all.
    ReportRowsWithoutPivot(pivots, rows);
    if (pivots.empty()) {
        Engine::Debug::Log("[MatrixManager] -> Load: NULL Pivot NOT FOUND", this);
        return;
    }
    if (rows.empty()) {
        Engine::Debug::LogError("[MatrixManager] -> Load: NULL DATA NOT FOUND", this);
        return;
    }
    // List and stored ids are cleared together: ids left from an earlier load would make the next
    // Save delete rows by them. The returns above leave both as they were.
    _matrixList.clear();
    storedIds_.clear();
    auto* prefabs = PrefabsManager::Instance();
    for (const auto& pivot : pivots) {
        if (!pivot) continue;
        const bool hasRows = std::any_of(rows.begin(), rows.end(),
                                         [&pivot](const auto& row) { return row && row->MatrixId == pivot->MatrixId; });
        if (!CanLoad(*pivot, hasRows)) continue;
        auto matrix = std::make_shared<BuildMatrix>(*pivot, rows, prefabs);
        matrix->ForEachElement([this](const BuildMatrix::Part& part, const Engine::Vector3Int&) {
            // Only parts that really stand in the grid are noted. A row that could not be placed
            // stays out of the set, and so Save does not delete it.
            if (part) storedIds_.insert(PersistentIdOf(part.Get()));
        });
        _matrixList.push_back(std::move(matrix));
    }
}

// One list shared by all callers, made on first use; Build destroys the old shapes and clears it
// before adding new ones.
std::vector<Engine::Ref<Engine::SceneObject>>& MatrixManager::debugPrimitives() {
    static std::vector<Engine::Ref<Engine::SceneObject>> shapes = [] {
        std::vector<Engine::Ref<Engine::SceneObject>> v;
        v.reserve(10);
        return v;
    }();
    return shapes;
}

// The part must not be null; Build passes only successful casts.
void MatrixManager::BuildPrimitive(BuildObjectComponent* part, const Engine::Vector3Int& cell) {
    using Game::BuildSystem::BuildType;
    const char* shape = "Cube";
    switch (part->BuildType) {
        case BuildType::Wall: shape = "Sphere"; break;
        case BuildType::Stairs: shape = "Quad"; break;
        case BuildType::Pole: shape = "Cylinder"; break;
        case BuildType::Null:
        case BuildType::Foundation:
        case BuildType::Floor:
        case BuildType::Roof: break;
        default: Engine::Debug::Log("Type not found. " + BuildTypeName(part->BuildType)); break;
    }
    Engine::SceneObject* object = Engine::SceneObject::Create(shape);
    object->GetTransform().SetPosition(V(cell));
    // The mesh is the same for each kind; the kind changes only the string given to Create.
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::MeshPrimitives::Cube());
    object->AddComponent<Engine::MeshRenderer>();
    debugPrimitives().emplace_back(object);
}

}  // namespace Game::BuildSystem
