#include "Game/Core/BuildSystem/BuildSaveModule.h"

#include <memory>

#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem {

void BuildSaveModule::RemoveData(std::int32_t instanceId) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    if (!db) {
        Engine::Debug::LogError("[BuildSaveModule] No game database: the row of " + std::to_string(instanceId) +
                                " stays");
        return;
    }
    if (auto row =
            db->GetRecord<SerialObject>([instanceId](const SerialObject& r) { return r.InstanceId == instanceId; }))
        db->Delete(row);
}

}  // namespace Game::BuildSystem
