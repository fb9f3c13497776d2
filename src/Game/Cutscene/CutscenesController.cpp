/*
 * Ties the intro scene to the player's start event: `OnEnable` subscribes and keeps the token that
 * `OnDisable` needs to remove that same subscription.
 */
#include "Game/Cutscene/CutscenesController.h"

#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/scenes/SceneManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Cutscene {

ENGINE_TYPE(CutscenesController, "Game.Cutscene.CutscenesController").Base<Engine::Component>();

void CutscenesController::OnEnable() {
    startToken_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, &CutscenesController::OnPlayerStart);
}

void CutscenesController::OnDisable() { Game::Player::PlayerObject::OnPlayerStart().Remove(startToken_); }

void CutscenesController::OnPlayerStart() {
    if (Patterns::SaveSystems::SaveController::IsLaunched()) return;
    // Additive mode leaves the scenes already loaded in place, with the starting player in them.
    // Without a current scene manager the start passes with no intro.
    if (Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().LoadScene(Packages::SceneLoader::Scenes::CUTSCENE,
                                                  Engine::LoadSceneMode::Additive);
}

}  // namespace Game::Cutscene
