/*
 * Shows the player where the part being placed could join this root. While enabled, the root
 * listens to the placement state; each change either clears the markers or runs the carcass dots
 * through a chain of tests and spawns a pooled marker for those that pass. A dot is resolved
 * twice, to a world point through the transforms and to a cell through the root's index in its
 * matrix, and the carcass data must keep the two in agreement. `VisualDots` holds the spawned
 * markers until they go back to the pool.
 */
#include "Game/Core/BuildSystem/BuildRootObject.h"

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/BuildSystem/BuildExtensions.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/MatrixManager.h"
#include "Game/Core/BuildSystem/PlacingData.h"
#include "Services/ConcreteServices/ApplicationLogger/GameException.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

namespace {
// Kept squared to compare with `SqrMagnitude` without a root: a dot 29 units away gives 841 and
// passes, one at 31 gives 961 and is skipped.
constexpr float kMarkerRangeSqr = 30.0f * 30.0f;

void LogGameException(const std::string& message, const Engine::Object* context) {
    Engine::Debug::LogException(Services::ConcreteServices::GameException(message).ToString(),
                                Services::ConcreteServices::GameException::FullTypeName, context);
}

// The cast drops the fraction toward zero: 1.9 gives 1 and -0.5 gives 0.
int Trunc(float v) { return static_cast<int>(v); }
}  // namespace

Engine::Transform* BuildRootObject::CarcassTransform() const {
    return _carcassTransform ? _carcassTransform.Get() : &Owner()->GetTransform();
}

Engine::Vector3 BuildRootObject::DotWorldPosition(const CarcassDot& dot) const {
    // Only the starting point comes from the carcass transform. The offset is turned and scaled by
    // the root itself, so rotating the carcass child alone doesn't swing the dots around.
    return CarcassTransform()->Position() + Owner()->GetTransform().TransformVector(dot.WorldLocalDelta);
}

Engine::Vector3Int BuildRootObject::DotCell(const CarcassDot& dot, const BuildMatrix& matrix) const {
    // The cast is there because the grid's reference type holds a non-const pointer; the root is
    // only looked up. With the root first found at (4, 0, 4), a delta of (1, 0, -2) gives cell (5,
    // 0, 2).
    const Engine::Vector3Int first = matrix.FindIndex(BuildMatrix::Part(const_cast<BuildRootObject*>(this)));
    return {Trunc(static_cast<float>(first.x) + dot.MatrixLocalDelta.x),
            Trunc(static_cast<float>(first.y) + dot.MatrixLocalDelta.y),
            Trunc(static_cast<float>(first.z) + dot.MatrixLocalDelta.z)};
}

bool BuildRootObject::IsDotFree(const CarcassDot& dot, const BuildMatrix& matrix) const {
    return !matrix.GetElement(DotCell(dot, matrix));
}

void BuildRootObject::OnEnable() {
    // The token is kept so that `OnDisable` can remove exactly this handler.
    stateToken_ = ConstructController::OnControllerState().Add(
        this, [this](std::shared_ptr<PlacingData> data) { SetActiveConnectionDots(std::move(data)); });
}

void BuildRootObject::OnDisable() {
    // Null data takes the clearing branch, so a disabled root leaves no markers standing.
    SetActiveConnectionDots(nullptr);
    ConstructController::OnControllerState().Remove(stateToken_);
}

void BuildRootObject::SetActiveConnectionDots(std::shared_ptr<PlacingData> data) {
    if (!data || data->BuildObject.Get() == this) {
        ClearDots();
        return;
    }
    BuildObjectComponent* placed = data->BuildObject.Get();
    Engine::Transform* camera = data->RaycastRoot.Get();
    if (!placed || !camera) {
        LogGameException("Null BuildObject root", this);
        return;
    }
    // A root without a carcass or a marker prefab has nothing to show and leaves quietly, whereas
    // the missing objects around this check are logged as exceptions.
    if (!CarcassAsset || !VisualDotPrefab) return;
    auto* manager = MatrixManager::Instance();
    if (!manager) {
        LogGameException("MatrixManager.Instance Null", this);
        return;
    }
    auto matrix = manager->FindMatrixById(MatrixId());
    // A matrix of zero size has no cells to test and is treated like a missing one.
    if (!matrix || matrix->Size() == Engine::Vector3Int::Zero()) {
        LogGameException("Matrix Not Found: " + std::to_string(MatrixId()), this);
        return;
    }
    const Engine::Vector3 eye = camera->Position();
    for (const CarcassDot& dot : CarcassAsset->Dots) {
        // Kind and distance are tested first because the later checks search the matrix for the
        // root's cell, once per remaining dot.
        if (dot.BuildType != placed->BuildType) continue;
        const Engine::Vector3 position = DotWorldPosition(dot);
        if ((position - eye).SqrMagnitude() > kMarkerRangeSqr) continue;
        if (!IsDotFree(dot, *matrix)) continue;
        if (MatrixManager::IsStable(*matrix, placed->BuildType, DotCell(dot, *matrix))) SpawnDot(position);
    }
}

void BuildRootObject::SpawnDot(const Engine::Vector3& position) {
    Engine::SceneObject* marker = Patterns::Pool::SmartPool::Instance()->Spawn(VisualDotPrefab.Get());
    if (!marker) return;
    marker->GetTransform().SetPosition(position);
    // Recorded before the optional part fields are filled in, so a marker without a part component
    // is returned to the pool as well.
    VisualDots.emplace_back(marker);
    if (auto* part = marker->GetComponent<BuildObjectComponent>()) {
        part->SetParent(this);
        part->SetMatrixId(MatrixId());
    }
}

void BuildRootObject::ClearDots() {
    // The pool can be gone already when the root is disabled, for example during shutdown. The
    // markers are then just forgotten; the list is emptied either way.
    if (Patterns::Pool::SmartPool::HasInstance())
        for (auto& marker : VisualDots)
            if (marker) Patterns::Pool::SmartPool::Instance()->Despawn(marker.Get());
    VisualDots.clear();
}

std::vector<BuildRootObject::CarcassDot> BuildRootObject::GetPoint(Game::BuildSystem::BuildType type) const {
    std::vector<CarcassDot> out;
    if (!CarcassAsset) return out;
    for (const auto& dot : CarcassAsset->Dots)
        if (dot.BuildType == type) out.push_back(dot);
    return out;
}

std::vector<Engine::Ref<BuildRootObject>> BuildRootObject::GetRoots(const Engine::Vector3& /*size*/) const {
    std::vector<Engine::Ref<BuildRootObject>> out;
    auto* manager = MatrixManager::Instance();
    auto matrix = manager ? manager->FindMatrixById(MatrixId()) : nullptr;
    if (!matrix) return out;
    const Engine::Vector3Int first = matrix->FindIndex(BuildMatrix::Part(const_cast<BuildRootObject*>(this)));
    for (auto& part : BuildExtensions::NotNullElements<BuildObjectComponent>(*matrix, first, {2.0f, 0.0f, 2.0f}))
        out.emplace_back(dynamic_cast<BuildRootObject*>(part.Get()));
    return out;
}

}  // namespace Game::BuildSystem
