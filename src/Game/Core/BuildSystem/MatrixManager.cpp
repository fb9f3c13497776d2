#include "Game/Core/BuildSystem/MatrixManager.h"

#include <algorithm>

#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

Game::Core::Development::Components::GameIdComponent* InitializedGameId(Patterns::ECS::GameEntity& entity);

MatrixManager::Matrix* MatrixManager::GetMatrix(std::int32_t matrixId) {
    auto it = matrices_.find(matrixId);
    return it == matrices_.end() ? nullptr : &it->second;
}

void MatrixManager::NewElement(BuildObjectComponent* root, BuildObjectComponent* part, const Engine::Vector3Int& cell) {
    auto* entity = part ? part->Entity() : nullptr;
    if (!entity) {
        Engine::Debug::LogError("[MatrixManager] A part without entity cannot join a matrix", this);
        return;
    }
    auto* id = InitializedGameId(*entity);
    const std::int32_t matrixId = root ? root->MatrixId() : id->HandlerId();
    part->SetMatrixId(matrixId);
    Matrix& matrix = matrices_[matrixId];
    matrix.rows.emplace_back(part);
    matrix.cells.push_back(Cell{cell, part});
}

void MatrixManager::DeleteElementWithDependencies(BuildObjectComponent* part, Matrix* matrix) {
    if (!matrix && part) matrix = GetMatrix(part->MatrixId());
    if (!matrix) {
        Engine::Debug::LogError(
            "[MatrixManager] No matrix " + std::to_string(part ? part->MatrixId() : 0) + " to delete a part from",
            this);
        return;
    }
    std::erase_if(matrix->rows, [part](const Engine::Ref<BuildObjectComponent>& r) { return r.Get() == part; });
    std::erase_if(matrix->cells, [part](const Cell& c) { return c.part.Get() == part; });
}

}  // namespace Game::BuildSystem
