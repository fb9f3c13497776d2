/*
 * Both hooks make the same request to whichever input system is current at that moment.
 */
#include "Game/Character/Input/OnScreen/InputEnableBehaviour.h"

#include "engine/input/InputSystem.h"

namespace Game::Character::Input {

void InputEnableBehaviour::OnEnable() { Engine::InputSystem::Current().EnableEnhancedTouch(); }

void InputEnableBehaviour::OnDisable() { Engine::InputSystem::Current().EnableEnhancedTouch(); }

}  // namespace Game::Character::Input
