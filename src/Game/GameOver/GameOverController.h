#pragma once
// The game-over controller beside the death road: bound to the game-over model, holding a corpse
// template; it does nothing by itself.
#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/GameOver/GameOverModel.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::GameOver {

class GameOverController : public Architecture::Core::Controller::ControllerMono<GameOverModel> {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> CorpsePrefab;
};

}  // namespace Game::GameOver
