/*
 * Fills the store from rows, skipping null ones, and looks tasks up by id without throwing.
 */
#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskDataContainer.h"

namespace Game::NewScripts::CoreLogic::Tasks::Data {

TaskDataContainer::TaskDataContainer(const std::vector<std::shared_ptr<TaskData>>& rows) {
    for (const auto& row : rows)
        if (row) _dataById[row->Id()] = row;
}

bool TaskDataContainer::TryGetTaskData(std::int64_t taskId, std::shared_ptr<TaskData>& data) const {
    auto it = _dataById.find(taskId);
    if (it == _dataById.end()) return false;
    // Written only on a hit: when false is returned, the caller's pointer is unchanged.
    data = it->second;
    return true;
}

}  // namespace Game::NewScripts::CoreLogic::Tasks::Data
