#include "Game/Character/Input/InputContextData.h"

namespace Game::Character::Input {

void InputContextData::SetAutoAttack(bool value) {
    if (autoAttack_ == value) return;
    autoAttack_ = value;
    OnAutoAttackChange().Raise(value);
}

Engine::Event<bool>& InputContextData::OnAutoAttackChange() {
    static Engine::Event<bool> event;
    return event;
}

}  // namespace Game::Character::Input
