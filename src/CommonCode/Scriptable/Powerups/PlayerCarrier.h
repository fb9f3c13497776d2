#pragma once
// How the game's effects find the player: the player's carrier is its `PlayerEffectHandler` (handler
// id 0), and the experience and timed-heal effects reach the player only through it. Every call looks
// the objects up afresh, so nothing held outlives a scene or slot change.
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "Game/Character/Player/PlayerEffectHandler.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"

namespace Effects::PowerupEffects::PlayerCarrier {

// The carrier is the player's (any other carrier: false).
inline bool IsPlayers(const EffectsHandlerComponent* handler) {
    return dynamic_cast<const Game::Player::PlayerEffectHandler*>(handler) != nullptr;
}

// The player's level manager, reached through the player's carrier; none on any other carrier.
inline Game::Player::PlayerLevelManager* LevelController(const EffectsHandlerComponent* handler) {
    return IsPlayers(handler) ? Game::Player::PlayerEffectHandler::LevelController() : nullptr;
}

// The current player's carrier, or none while there is no player.
inline EffectsHandlerComponent* Current() {
    auto* player = Game::Player::PlayerObject::Instance();
    return player ? player->GetPlayerEffectHandler() : nullptr;
}

}  // namespace Effects::PowerupEffects::PlayerCarrier
