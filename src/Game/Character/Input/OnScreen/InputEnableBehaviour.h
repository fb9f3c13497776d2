#pragma once
// Switches on the input system's enhanced multi-touch support when enabled, and again when disabled;
// it never switches it off.
#include "engine/core/Component.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::Input {

class InputEnableBehaviour : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_TYPE(InputEnableBehaviour, "Game.Character.Input.InputEnableBehaviour");

}  // namespace Game::Character::Input
