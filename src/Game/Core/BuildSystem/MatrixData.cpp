#include "Game/Core/BuildSystem/MatrixData.h"

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/GameTables.h"

namespace Game::BuildSystem {

[[maybe_unused]] const bool matrixDataTable = Game::DataBase::GameTables::Register<MatrixData>("MatrixData");

void MatrixData::DeleteRow(std::int32_t instanceId) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) return;
    if (auto row = db->GetRecord<MatrixData>([instanceId](const MatrixData& r) { return r.InstanceId == instanceId; }))
        db->Delete(row);
}

}  // namespace Game::BuildSystem
