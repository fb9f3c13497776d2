#pragma once
// A keyed store of task definitions. From a map it keeps that map; from rows it stores each row under
// its id, a later row replacing an earlier one. Nothing in the game uses it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskData.h"

namespace Game::NewScripts::CoreLogic::Tasks::Data {

class TaskDataContainer {
public:
    using Map = std::map<std::int64_t, std::shared_ptr<TaskData>>;

    explicit TaskDataContainer(Map dataById) : _dataById(std::move(dataById)) {}
    explicit TaskDataContainer(const std::vector<std::shared_ptr<TaskData>>& rows);

    // An absent id is the map's missing-key error (std::out_of_range).
    const std::shared_ptr<TaskData>& operator[](std::int64_t taskId) const { return _dataById.at(taskId); }
    bool TryGetTaskData(std::int64_t taskId, std::shared_ptr<TaskData>& data) const;

private:
    Map _dataById;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Data
