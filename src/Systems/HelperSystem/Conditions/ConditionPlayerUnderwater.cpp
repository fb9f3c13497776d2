/*
 * Adds the character's swimming state to the shared context test; a missing player or humanoid
 * controller counts as not swimming.
 */
#include "Systems/HelperSystem/Conditions/ConditionPlayerUnderwater.h"

#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Systems/HelperSystem/Conditions/ContextChecks.h"

namespace HelperSystem::Conditions {

bool ConditionPlayerUnderwater::IsAvailable() {
    // The context is tested first, so the player is not looked up once the message was shown.
    if (!IsContextOpen(_sceneName, _messageType)) return false;
    auto* player = Game::Player::PlayerObject::Instance();
    auto* humanoid = player ? player->HumanoidController.Get() : nullptr;
    return humanoid && humanoid->Swimming().Enabled;
}

}  // namespace HelperSystem::Conditions
