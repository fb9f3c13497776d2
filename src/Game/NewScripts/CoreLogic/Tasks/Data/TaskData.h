#pragma once
// One task definition (design sheet "Tasks"): the kind of goal, its skip price, icon, count, colour
// and parameter texts. JSON members and sheet columns as registered below; TaskValues is neither
// serialized nor a column.
#include <cstdint>
#include <map>
#include <string>

#include "CommonCode/Portable/CoreLogic/Common/Data/Entity.h"
#include "Game/Core/DataBase/SheetNameAttribute.h"
#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskType.h"
#include "engine/sql/TableMapping.h"
#include "engine/types/AnyValue.h"

namespace Game::NewScripts::CoreLogic::Tasks::Data {

class TaskData : public Olm::Brennick::CoreLogic::Common::Data::LongEntity {
public:
    Tasks::Data::TaskType TaskType = Tasks::Data::TaskType::Undefined;
    std::int32_t SkipPrice = 0;  // above 0 makes a quest skippable
    std::string Icon;
    std::int32_t Count = 0;  // above 0 makes the goal countable
    GoalColour Color = GoalColour::Undefined;
    std::string Key;                                     // the goal's parameter text
    std::string Value;                                   // a second parameter text
    std::map<std::string, Engine::AnyValue> TaskValues;  // parsed parameters, filled by task kinds
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Data

ENGINE_TYPE_AS(TasksTaskData, Game::NewScripts::CoreLogic::Tasks::Data::TaskData,
               "_Game.NewScripts.CoreLogic.Tasks.Data.TaskData")
    .Base<Olm::Brennick::CoreLogic::Common::Data::LongEntity>()
    .Attribute(SheetImporter::Importer::SheetNameAttribute("Tasks"))
    .Field("id", static_cast<std::int64_t Game::NewScripts::CoreLogic::Tasks::Data::TaskData::*>(
                     &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::_id))
    .With(SheetImporter::Importer::SheetNameAttribute(std::vector<std::string>{"Id", "ID"}))
    .Field("taskType", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::TaskType)
    .With(SheetImporter::Importer::SheetNameAttribute("Type"))
    .Field("skipPrice", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::SkipPrice)
    .With(SheetImporter::Importer::SheetNameAttribute("Goal skip price"))
    .Field("icon", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::Icon)
    .With(SheetImporter::Importer::SheetNameAttribute("Goal icon"))
    .Field("goalCount", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::Count)
    .With(SheetImporter::Importer::SheetNameAttribute("Goal count"))
    .Field("colour", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::Color)
    .With(SheetImporter::Importer::SheetNameAttribute("Goal Colour"))
    .Field("taskValues", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::Key)
    .With(SheetImporter::Importer::SheetNameAttribute("Goal"))
    .Field("Value", &Game::NewScripts::CoreLogic::Tasks::Data::TaskData::Value);
