#pragma once
// The owner of tasks (the imported quest entity is one): tells when its tasks are all done.
#include "engine/events/Event.h"

namespace Game::NewScripts::CoreLogic::Tasks::Interfaces {

class ITaskContainer {
public:
    virtual ~ITaskContainer() = default;
    virtual Engine::Event<>& OnTasksCompleted() = 0;
};

}  // namespace Game::NewScripts::CoreLogic::Tasks::Interfaces
