#pragma once
// Makes sure the run's GameStatisticManager exists once a save slot is chosen: while enabled, every
// SaveController::OnSaveIdSetted asks for the manager's creation (only the first one creates it; a
// second slot keeps it). In a test version the holder's object is kept across scene loads from its
// first frame. Runs after ordinary components (execution order +100).
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Game::Admin {

class GameStatisticsController : public Engine::Component {
public:
    static constexpr int ExecutionOrder = 100;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessSaveId(int saveId);

    Engine::EventToken onSaveId_;
};

}  // namespace Game::Admin
