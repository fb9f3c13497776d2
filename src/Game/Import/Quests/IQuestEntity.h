#pragma once
// One imported quest at run time, as its readers see it. Without a task (the factory built none) the
// goal reads: skip price 0, required count 0, colour Undefined, no icon.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/Import/Quests/Data/QuestData.h"
#include "Game/Import/Quests/State/QuestState.h"
#include "Game/NewScripts/CoreLogic/Tasks/GameTask.h"
#include "Game/NewScripts/CoreLogic/Tasks/Interfaces/ITaskContainer.h"
#include "engine/events/Event.h"

namespace Game::Import::Quests {

class IQuestEntity : public Game::NewScripts::CoreLogic::Tasks::Interfaces::ITaskContainer {
public:
    virtual std::shared_ptr<const Quests::Data::QuestData> Data() const = 0;
    virtual std::shared_ptr<Game::NewScripts::CoreLogic::Tasks::GameTask> GameTask() const = 0;
    virtual std::shared_ptr<Quests::State::IQuestState> State() const = 0;
    virtual std::int32_t SkipPrice() const = 0;
    virtual bool IsSkippable() const = 0;
    virtual std::int32_t RequiredCount() const = 0;
    virtual bool IsCountable() const = 0;
    virtual Game::NewScripts::CoreLogic::Tasks::Data::GoalColour GoalColour() const = 0;
    virtual std::string GoalIcon() const = 0;
    // Quest id.
    virtual Engine::Event<std::int64_t>& OnQuestCompleted() = 0;
    virtual Engine::Event<>& OnTaskProgressChanged() = 0;
    virtual void Show() = 0;
};

}  // namespace Game::Import::Quests
