#pragma once
// The scene's build matrices. So far what the entity systems use:
// - `NewElement(root, part, cell)`: the part's `GameIdComponent` is numbered by the identity system
//   before it is added; the part joins the root's matrix at the cell, or founds a new matrix (its own
//   matrix id) when there is no root.
// - `DeleteElementWithDependencies(part, matrix)`: the part's row and every cell it holds leave its
//   matrix (the given one, else the part's); a part in no known matrix is logged.
// The stability rules (parts resting on the removed one) come with the building code.
#include <cstdint>
#include <map>
#include <vector>

#include "CommonCode/Patterns/Singletons/SingletonMono.h"
#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "engine/core/Ref.h"
#include "engine/math/VectorInt.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class MatrixManager : public Patterns::Portable::Singletons::SingletonMono<MatrixManager> {
public:
    struct Cell {
        Engine::Vector3Int position;
        Engine::Ref<BuildObjectComponent> part;
    };
    // A matrix: its parts (rows) and the cells they hold.
    struct Matrix {
        std::vector<Engine::Ref<BuildObjectComponent>> rows;
        std::vector<Cell> cells;
    };

    void NewElement(BuildObjectComponent* root, BuildObjectComponent* part, const Engine::Vector3Int& cell);
    void DeleteElementWithDependencies(BuildObjectComponent* part, Matrix* matrix);

    Matrix* GetMatrix(std::int32_t matrixId);
    const std::map<std::int32_t, Matrix>& Matrices() const { return matrices_; }

private:
    std::map<std::int32_t, Matrix> matrices_;
};

ENGINE_TYPE(MatrixManager, "Game.BuildSystem.MatrixManager");

}  // namespace Game::BuildSystem
