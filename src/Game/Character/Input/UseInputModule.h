#pragma once
// The use step of the player's input: it reads nothing and does nothing, since interaction input is
// handled by the interaction code. It keeps its place in the module order.
#include "Game/Character/Input/InputModule.h"

namespace Game::Character::Input {

class UseInputModule : public InputModule {
public:
    using InputModule::InputModule;
    void Invoke() override {}
};

}  // namespace Game::Character::Input
