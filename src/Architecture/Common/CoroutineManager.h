#pragma once
// A plain model that runs timed routines on the root it was injected with.
#include <functional>

#include "Architecture/Core/Model/Model.h"
#include "engine/routines/Routine.h"

namespace Architecture::Common {

class CoroutineManager : public Core::Model::Model {
public:
    void Inject(Core::AbstractArchitectureManager& root) override { root_ = &root; }

    // Starts the routine on the root's object.
    Engine::RoutineHandle Begin(Engine::Routine routine);
    // Calls the factory once and starts what it gives.
    Engine::RoutineHandle Begin(const std::function<Engine::Routine()>& factory);
    // Stops the routine on the root; an empty handle does nothing.
    void Break(Engine::RoutineHandle& routine);
    // Calls the factory and stops what it gives: a factory that makes a new routine each time stops
    // nothing that is running.
    void Break(const std::function<Engine::RoutineHandle()>& factory);

private:
    Core::AbstractArchitectureManager* root_ = nullptr;
};

}  // namespace Architecture::Common
