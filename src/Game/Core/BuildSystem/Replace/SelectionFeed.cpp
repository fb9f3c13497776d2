/*
 * Connects a selection to the selector's part changes and to the placement state event, and looks
 * up the hub's controller and selector. Listen and Stop are a pair: Listen keeps the selector and
 * the tokens that Stop needs to remove the same handlers.
 */
#include "Game/Core/BuildSystem/Replace/SelectionFeed.h"

#include <utility>

#include "Game/Core/BuildSystem/BuildController.h"

namespace Game::BuildSystem::Replace {

Game::BuildSystem::ConstructController* HubConstructController() {
    auto* hub = BuildController::Instance();
    return hub ? hub->ConstructController() : nullptr;
}

Game::BuildSystem::RaycastSelection* HubSelector() {
    auto* hub = BuildController::Instance();
    return hub ? hub->RaycastSelection() : nullptr;
}

bool HubIsPlacing() {
    auto* placement = HubConstructController();
    // No hub or no controller counts as not placing.
    return placement && placement->IsActive();
}

void SelectionFeed::Listen(const Engine::Object* subscriber, Engine::Ref<Game::BuildSystem::RaycastSelection>& selector,
                           std::function<void(BuildObjectComponent*)> onSelected,
                           std::function<void(PlacingDataPtr)> onPlacing) {
    // Listening again would overwrite the tokens and leave the earlier handlers attached, so those
    // are removed first.
    Stop();
    if (!selector) selector = HubSelector();
    // Kept apart from the caller's reference, which may point to another selector by the time Stop
    // runs; the token belongs to this one.
    listened_ = selector;
    if (auto* source = listened_.Get())
        selectedToken_ = source->OnObjectSelected().Add(subscriber, std::move(onSelected));
    stateToken_ = ConstructController::OnControllerState().Add(subscriber, std::move(onPlacing));
}

void SelectionFeed::Stop() {
    if (auto* source = listened_.Get()) source->OnObjectSelected().Remove(selectedToken_);
    listened_ = nullptr;
    // The event is static, so its handler can be removed even when the selector no longer exists.
    ConstructController::OnControllerState().Remove(stateToken_);
    stateToken_ = {};
}

}  // namespace Game::BuildSystem::Replace
