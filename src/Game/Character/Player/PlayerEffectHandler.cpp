/*
 * Enabling and disabling pass straight to the base effects handler; the one addition is a static
 * lookup that reaches the level manager through the current player.
 */
#include "Game/Character/Player/PlayerEffectHandler.h"

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(PlayerEffectHandler, "Game.Player.PlayerEffectHandler")
    .Base<Effects::PowerupEffects::EffectsHandlerComponent>();

PlayerLevelManager* PlayerEffectHandler::LevelController() {
    PlayerObject* player = PlayerObject::Instance();
    // Also null when the player holds no level manager.
    return player ? player->LevelController.Get() : nullptr;
}

void PlayerEffectHandler::OnEnable() { EffectsHandlerComponent::OnEnable(); }

void PlayerEffectHandler::OnDisable() { EffectsHandlerComponent::OnDisable(); }

}  // namespace Game::Player
