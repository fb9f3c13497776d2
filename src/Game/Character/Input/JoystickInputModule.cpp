/*
 * Passes the stick value and the derived move state to whichever controller is linked, once per
 * Invoke.
 */
#include "Game/Character/Input/JoystickInputModule.h"

#include "Game/Character/Input/InputContextData.h"
#include "engine/input/InputAction.h"
#include "engine/log/Debug.h"

namespace Game::Character::Input {

JoystickInputModule::JoystickInputModule(Game::Character::Humanoid::IMoveController* controller,
                                         Engine::InputAction* inputAction)
    : InputModule(inputAction) {
    Initialize(controller);
}

void JoystickInputModule::Initialize(Game::Character::Humanoid::IMoveController* controller) {
    // The interface pointer alone cannot tell whether its object still exists, so the engine
    // object behind it is tracked as well; null simply unlinks.
    auto* object = dynamic_cast<Engine::Object*>(controller);
    if (controller && !object)
        Engine::Debug::LogError("[JoystickInputModule] A move controller must be an engine object: none is linked");
    linkedObject_ = object;
    linkedController_ = object ? controller : nullptr;
}

void JoystickInputModule::Invoke() {
    auto* controller = linkedController();
    if (!controller) return;
    const Engine::Vector2 input = InputAction() ? InputAction()->ReadVector2() : Engine::Vector2{};
    controller->Move(input, InputContextData::ActiveState());
    // Cleared only after Move has been given the state; cleared earlier, ActiveState() could not
    // return Jump.
    InputContextData::IsJumpFrame = false;
}

}  // namespace Game::Character::Input
