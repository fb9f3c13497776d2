/*
 * Narrows the basic condition by the state of two canvases, which it looks up again on each call.
 */
#include "Systems/HelperSystem/Conditions/ConditionNoInterface.h"

#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"

namespace HelperSystem::Conditions {

// The single event becomes a one-element list, so the base class always waits for it and its
// empty-list shortcut does not apply.
ConditionNoInterface::ConditionNoInterface(Data::MessageType message, std::string sceneName,
                                           Data::HelperEventType eventType, bool /*checkTutorialForComplete*/)
    : ConditionBasic(message, std::move(sceneName), {eventType}) {}

bool ConditionNoInterface::IsAvailable() {
    if (!ConditionBasic::IsAvailable()) return false;
    auto* root = Game::UI::GameUIManager::Instance();
    if (!root) return false;
    auto* hud = root->GetController<Game::UI::GameCanvasUIController>();
    if (!hud || !hud->Owner()->ActiveInHierarchy()) return false;
    auto* player = root->GetController<Game::UI::PlayerCanvasUIController>();
    // A player canvas that does not exist counts as closed, whereas a missing HUD has already
    // failed the test above.
    return !(player && player->Owner()->ActiveInHierarchy());
}

}  // namespace HelperSystem::Conditions
