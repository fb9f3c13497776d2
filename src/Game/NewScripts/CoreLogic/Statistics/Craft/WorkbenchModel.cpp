/*
 * Swaps the model's record for a loaded one and saves it on pause; until one arrives, Data()
 * returns the empty record made with the model.
 */
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchModel.h"

#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

void WorkbenchModel::InjectData(std::shared_ptr<WorkbenchesData> data) {
    if (!data) {
        Engine::Debug::LogWarning("[Statistics.WorkbenchModel] No record handed in: the entries stay", this);
        return;
    }
    _data = std::move(data);
}

void WorkbenchModel::OnApplicationPause(bool paused) {
    if (paused) Serialize();
}

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft
