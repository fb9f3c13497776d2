#pragma once
// The run-time object of one goal: its definition, its progress record, and the events its owner
// listens to. Abstract: each task kind derives from it, counts into `_state`, calls
// OnProgressChanged() and Complete().
//
// - Init(): nothing here; the owner calls it once, after subscribing.
// - Complete(): once per state: an already completed state raises nothing.
// - Dispose(): drops every subscriber of both events; the task can still complete, silently.
#include <cstdint>
#include <memory>
#include <string>

#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskData.h"
#include "Game/NewScripts/CoreLogic/Tasks/State/TaskState.h"
#include "engine/events/Event.h"

namespace Game::NewScripts::CoreLogic::Tasks {

class GameTask {
public:
    virtual ~GameTask() = default;
    GameTask(const GameTask&) = delete;
    GameTask& operator=(const GameTask&) = delete;

    std::shared_ptr<Tasks::Data::TaskData> Data;
    std::string TargetLocation;
    Engine::Event<> OnCompleted;
    Engine::Event<> ProgressChanged;

    // The state's id (0 without a state).
    std::int64_t Id() const { return _state ? _state->Id() : 0; }
    std::shared_ptr<const Tasks::State::ITaskState> State() const { return _state; }

    virtual void Init() {}
    virtual void Complete();
    virtual void OnProgressChanged();
    virtual void Dispose();

protected:
    GameTask() = default;
    GameTask(std::shared_ptr<Tasks::Data::TaskData> data, std::shared_ptr<Tasks::State::TaskState> state)
        : Data(std::move(data)), _state(std::move(state)) {}

    std::shared_ptr<Tasks::State::TaskState> _state;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks

ENGINE_TYPE_AS(TasksGameTask, Game::NewScripts::CoreLogic::Tasks::GameTask, "_Game.NewScripts.CoreLogic.Tasks.GameTask")
    .Field("TargetLocation", &Game::NewScripts::CoreLogic::Tasks::GameTask::TargetLocation);
