/*
 * Builds the table row for one placed part and deletes such a row by its key. The constructor
 * leaves pose and ids to the SerialObject base and adds matrix id, cell text and root id.
 */
#include "Game/Core/BuildSystem/MatrixData.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/GameTables.h"

namespace Game::BuildSystem {

// Initialising this constant is what runs the registration, at static initialisation; its value is
// not read here, hence the attribute.
[[maybe_unused]] const bool matrixDataTable = Game::DataBase::GameTables::Register<MatrixData>("MatrixData");

MatrixData::MatrixData(std::int32_t instanceId, std::string objectId, const Engine::SceneObject& object,
                       std::int32_t matrixId, const Engine::Vector3Int& cell, std::int32_t rootInstanceId)
    : SerialObject(instanceId, std::move(objectId), object),
      MatrixId(matrixId),
      MatrixPosition(MatrixPositionText(cell)),
      RootInstanceId(rootInstanceId) {}

std::string MatrixData::MatrixPositionText(const Engine::Vector3Int& cell) {
    return "(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z) + ")";
}

std::string MatrixData::ToString() const {
    return "[MatrixData] InstanceId " + std::to_string(InstanceId) + ", ObjectId " + ObjectId + ", MatrixId " +
           std::to_string(MatrixId);
}

void MatrixData::DeleteRow(std::int32_t instanceId) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    // By key, in the file too: the cached list need not hold every stored row.
    auto key = std::make_shared<MatrixData>();
    // The other fields keep their defaults, since the delete matches on the key alone.
    key->InstanceId = instanceId;
    db->Delete(key);
}

}  // namespace Game::BuildSystem
