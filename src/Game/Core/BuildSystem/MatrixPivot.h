#pragma once
// A row of the slot's game table "MatrixPivot": one build matrix, keyed by its id (the persistent id
// of its founding root), with its grid size as an integer vector text "(X, Y, Z)" and its rotation as
// Euler degrees, each in [0, 360), with three decimals.
//
// `MatrixSize()` and `EulerRotation()` read the texts back, each kept and parsed again while it is
// zero; a damaged text logs and reads as zero.
#include <cstdint>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/TableAttributes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/VectorInt.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class MatrixPivot {
public:
    MatrixPivot() = default;
    MatrixPivot(std::int32_t matrixId, const Engine::Vector3Int& size, const Engine::Quaternion& rotation);

    // "({0}, {1}, {2})" with plain integers.
    static std::string SizeText(const Engine::Vector3Int& size);

    Engine::Vector3Int MatrixSize();
    Engine::Vector3 EulerRotation();

    std::int32_t MatrixId = 0;
    std::string Size;
    std::string Rotation;

private:
    Engine::Vector3Int matrixSize_{};
    Engine::Vector3 eulerRotation_{};
};

ENGINE_TYPE(MatrixPivot, "Game.BuildSystem.MatrixPivot")
    .Field("MatrixId", &MatrixPivot::MatrixId)
    .With(Packages::SQLiteDatabase::PrimaryKeyAttribute{})
    .Field("Size", &MatrixPivot::Size)
    .Field("Rotation", &MatrixPivot::Rotation);

}  // namespace Game::BuildSystem
