/*
 * Both hooks make the same call on the current input system, and the component keeps no state
 * itself.
 */
#include "CommonCode/Portable/Controlls/InputEnableBehaviour.h"

#include "engine/input/InputSystem.h"

namespace Patterns::Portable::Controlls {

void InputEnableBehaviour::OnEnable() { Engine::InputSystem::Current().EnableEnhancedTouch(); }

void InputEnableBehaviour::OnDisable() { Engine::InputSystem::Current().EnableEnhancedTouch(); }

}  // namespace Patterns::Portable::Controlls
