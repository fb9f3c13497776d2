#include "Game/Core/BuildSystem/ConstructController.h"

namespace Game::BuildSystem {

Engine::Event<std::shared_ptr<PlacingData>>& ConstructController::OnControllerState() {
    static Engine::Event<std::shared_ptr<PlacingData>> event;
    return event;
}

}  // namespace Game::BuildSystem
