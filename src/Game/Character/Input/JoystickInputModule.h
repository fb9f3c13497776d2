#pragma once
// The movement step of the player's input: the "Move" stick and the derived move state go to the
// linked move controller (the player's own, or a ridden creature's), then the jump request is
// dropped, so a jump press is the state Jump for exactly one Move call (unless swimming, blocking,
// an attack pause or crouching comes first). Nothing without a linked controller.
//
// The controller is held through a handle on its engine object: once it is destroyed the module
// counts as unlinked. A controller that is not an engine object is refused with an error.
#include "Game/Character/Humanoid/IMoveController.h"
#include "Game/Character/Input/InputModule.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Game::Character::Input {

class JoystickInputModule : public InputModule {
public:
    JoystickInputModule(Game::Character::Humanoid::IMoveController* controller, Engine::InputAction* inputAction);

    // The controller driven from now on (none: nothing is driven).
    void Initialize(Game::Character::Humanoid::IMoveController* controller);
    // The linked controller while it exists, else none.
    Game::Character::Humanoid::IMoveController* linkedController() const {
        return linkedObject_ ? linkedController_ : nullptr;
    }
    void Invoke() override;

    // Kept for screen bindings; the module itself does not read them.
    float HorizontalInput() const { return horizontalInput_; }
    void SetHorizontalInput(float value) { horizontalInput_ = value; }
    float VerticalInput() const { return verticalInput_; }
    void SetVerticalInput(float value) { verticalInput_ = value; }

private:
    Engine::Ref<Engine::Object> linkedObject_;
    Game::Character::Humanoid::IMoveController* linkedController_ = nullptr;  // read only while linkedObject_ lives
    float horizontalInput_ = 0.0f;
    float verticalInput_ = 0.0f;
};

}  // namespace Game::Character::Input
