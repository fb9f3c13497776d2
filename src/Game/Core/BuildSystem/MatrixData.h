#pragma once
// A row of the slot's game table "MatrixData": one part inside a build matrix, extending the
// "SerialObject" row (instance id, object id, rotation, position) with its matrix, its first cell
// ("(x,y,z)") and the persistent id of its root (0 when none).
//
// `DeleteRow(id)` deletes the row of that part from the current slot's game database at once (a
// missing row or database: nothing to delete).
#include <cstdint>
#include <string>

#include "Game/Core/BuildSystem/SerialObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::BuildSystem {

class MatrixData : public SerialObject {
public:
    using SerialObject::SerialObject;

    static void DeleteRow(std::int32_t instanceId);

    std::int32_t MatrixId = 0;
    std::string MatrixPosition;
    std::int32_t RootInstanceId = 0;
};

ENGINE_TYPE(MatrixData, "Game.BuildSystem.MatrixData")
    .Base<SerialObject>()
    .Field("MatrixId", &MatrixData::MatrixId)
    .Field("MatrixPosition", &MatrixData::MatrixPosition)
    .Field("RootInstanceId", &MatrixData::RootInstanceId);

}  // namespace Game::BuildSystem
