#pragma once
// A row of the slot's game table "MatrixData": one part inside a build matrix, extending the
// "SerialObject" row (instance id, object id, rotation, position) with its matrix, its first cell
// ("(x,y,z)", no blanks) and the persistent id of its root (0 when none). Columns: the three of this
// class, then the base's.
//
// - `ParsedMatrixPosition()`: the cell read back from `MatrixPosition`, kept and parsed again while
//   it is zero; a damaged text logs and reads as (0, 0, 0) (`ReadIntVector` tells a damaged one).
// - `DeleteRow(id)` deletes the row of that part by its key from the current slot's game database at
//   once, from the cached list and the file (a missing row or database: nothing to delete).
#include <cstdint>
#include <string>

#include "Game/Core/BuildSystem/SerialObject.h"
#include "engine/math/VectorInt.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class MatrixData : public SerialObject {
public:
    using SerialObject::SerialObject;
    MatrixData() = default;
    // The part's current world pose; the cell is its first cell in matrix `matrixId`.
    MatrixData(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object, std::int32_t matrixId,
               const Engine::Vector3Int& cell, std::int32_t rootInstanceId);

    // "({0},{1},{2})".
    static std::string MatrixPositionText(const Engine::Vector3Int& cell);

    Engine::Vector3Int ParsedMatrixPosition() { return Parsed(parsedMatrixPosition_, MatrixPosition); }
    std::string ToString() const;

    static void DeleteRow(std::int32_t instanceId);

    std::int32_t MatrixId = 0;
    std::string MatrixPosition;
    std::int32_t RootInstanceId = 0;

private:
    Engine::Vector3Int parsedMatrixPosition_{};
};

ENGINE_TYPE(MatrixData, "Game.BuildSystem.MatrixData")
    .Base<SerialObject>()
    .Field("MatrixId", &MatrixData::MatrixId)
    .Field("MatrixPosition", &MatrixData::MatrixPosition)
    .Field("RootInstanceId", &MatrixData::RootInstanceId);

}  // namespace Game::BuildSystem
