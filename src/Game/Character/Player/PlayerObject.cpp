#include "Game/Character/Player/PlayerObject.h"

#include "engine/types/TypeRegistry.h"

namespace Game::Player {

ENGINE_TYPE(PlayerObject, "Game.Player.PlayerObject");

Engine::Event<>& PlayerObject::OnPlayerStart() {
    static Engine::Event<> event;
    return event;
}

void PlayerObject::PlayerStart() { OnPlayerStart().Raise(); }

bool PlayerObject::Is(const Engine::SceneObject* object) { return object && object->GetComponent<PlayerObject>(); }

void PlayerObject::OnStart() { PlayerStart(); }

}  // namespace Game::Player
