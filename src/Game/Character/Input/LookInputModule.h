#pragma once
// The look step of the player's input: the "Look" delta, scaled by LookSensitivity() (sensitivity x
// SensitivityFactor) and divided by the screen's dots per inch, turns the controller's look target
// (degrees). Nothing without a controller.
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Input/InputModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Game::Character::Input {

class LookInputModule : public InputModule {
public:
    LookInputModule(Engine::Ref<Game::Character::Humanoid::HumanoidController> controller,
                    Engine::InputAction* inputAction);

    void Invoke() override;

    float SensitivityFactor() const { return sensitivityFactor_; }
    void SetSensitivityFactor(float value) { sensitivityFactor_ = value; }
    float LookSensitivity() const { return sensitivity * sensitivityFactor_; }

    Engine::Ref<Game::Character::Humanoid::HumanoidController> controller;
    float sensitivity = 50.0f;
    Engine::Vector2 _look;     // the last delta sent
    bool lockInEditor = true;  // no effect in a build

private:
    float sensitivityFactor_ = 1.0f;
};

}  // namespace Game::Character::Input
