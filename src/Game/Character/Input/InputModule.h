#pragma once
// One step of the player's input processing: reads its input action and drives one part of the
// character once a frame (Invoke). The processor owns the action map and its modules together, so
// a module's action lives as long as the module.
namespace Engine {
class InputAction;
}

namespace Game::Character::Input {

class InputModule {
public:
    explicit InputModule(Engine::InputAction* inputAction) : inputAction_(inputAction) {}
    virtual ~InputModule() = default;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    Engine::InputAction* InputAction() const { return inputAction_; }
    virtual void Invoke() = 0;

private:
    Engine::InputAction* inputAction_;
};

}  // namespace Game::Character::Input
