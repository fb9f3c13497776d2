#pragma once
// What the build mode's selections listen to: the build selector's OnObjectSelected and every
// placement start and end (ConstructController::OnControllerState). `Listen` binds both handlers to
// the subscriber's life; the selector is the given one, else the hub's at that time. `Stop` removes
// both (a selector gone meanwhile is skipped).
#include <functional>

#include "Game/Core/BuildSystem/BuildObjectComponent.h"
#include "Game/Core/BuildSystem/ConstructController.h"
#include "Game/Core/BuildSystem/RaycastSelection.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::BuildSystem::Replace {

// The build hub's placement controller and selector, or none.
Game::BuildSystem::ConstructController* HubConstructController();
Game::BuildSystem::RaycastSelection* HubSelector();
// Whether a placement is in progress at the hub.
bool HubIsPlacing();

class SelectionFeed {
public:
    // The selector listened to: `selector` when set, else the hub's (stored back into `selector`).
    void Listen(const Engine::Object* subscriber, Engine::Ref<Game::BuildSystem::RaycastSelection>& selector,
                std::function<void(BuildObjectComponent*)> onSelected, std::function<void(PlacingDataPtr)> onPlacing);
    void Stop();

private:
    Engine::Ref<Game::BuildSystem::RaycastSelection> listened_;
    Engine::EventToken selectedToken_;
    Engine::EventToken stateToken_;
};

}  // namespace Game::BuildSystem::Replace
