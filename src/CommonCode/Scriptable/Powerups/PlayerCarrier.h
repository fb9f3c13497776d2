#pragma once
// How the game's effects find the player: the player's carrier is the carrier of handler id 0 on the
// player object, and the experience effects reach the player's level through it. Every call looks
// the objects up afresh, so nothing held outlives a scene or slot change.
#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "engine/core/SceneObject.h"

namespace Effects::PowerupEffects::PlayerCarrier {

// The carrier is on the player's object (any other carrier: false).
inline bool IsPlayers(const EffectsHandlerComponent* handler) {
    return handler && Game::Player::PlayerObject::Is(handler->Owner());
}

// The player's level manager, reached through the player's carrier; none on any other carrier.
inline Game::Player::PlayerLevelManager* LevelController(const EffectsHandlerComponent* handler) {
    return IsPlayers(handler) ? handler->Owner()->GetComponent<Game::Player::PlayerLevelManager>() : nullptr;
}

// The current player's carrier (handler id 0), or none while there is no player.
inline EffectsHandlerComponent* Current() {
    auto* player = Game::Player::PlayerObject::Instance();
    if (!player) return nullptr;
    for (auto* carrier : player->Owner()->GetComponents<EffectsHandlerComponent>())
        if (carrier->HandlerId() == 0) return carrier;
    return nullptr;
}

}  // namespace Effects::PowerupEffects::PlayerCarrier
