/*
 * Scales the look action's value and hands it to the controller, keeping the last result in _look.
 */
#include "Game/Character/Input/LookInputModule.h"

#include "CommonCode/Portable/Controlls/DPIVector2Processor.h"
#include "engine/input/InputAction.h"

namespace Game::Character::Input {

LookInputModule::LookInputModule(Engine::Ref<Game::Character::Humanoid::HumanoidController> controller_,
                                 Engine::InputAction* inputAction)
    : InputModule(inputAction), controller(std::move(controller_)) {}

void LookInputModule::Invoke() {
    auto* target = controller.Get();
    if (!target) return;
    const Engine::Vector2 raw = InputAction() ? InputAction()->ReadVector2() : Engine::Vector2{};
    // Sensitivity applies before the density division: a raw 2 at 50 x 1 is 100, which at 200 dots
    // per inch turns 0.5.
    _look = Patterns::Portable::Controlls::DPIVector2Processor::Process(raw * LookSensitivity(), nullptr);
    target->LookDelta(_look);
}

}  // namespace Game::Character::Input
