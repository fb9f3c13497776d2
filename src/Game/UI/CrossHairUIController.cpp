#include "Game/UI/CrossHairUIController.h"

#include "Game/Character/Player/Attack/HumanoidAttack.h"

namespace Game::UI {

ENGINE_TYPE(CrossHairUIController, "Game.UI.CrossHairUIController");

void CrossHairUIController::SetCurrentState(CrossHairState state) {
    if (_currentState == state) return;
    _currentState = state;
    UpdateColor();
}

void CrossHairUIController::UpdateColor() {
    auto* image = _image.Get();
    if (!image) return;
    switch (_currentState) {
        case CrossHairState::Peace: image->SetColor(peaceColor); break;
        case CrossHairState::CanAttack: image->SetColor(canAttack); break;
        case CrossHairState::Empty: image->SetColor(DefaultColor); break;
        case CrossHairState::CanAim: break;
    }
}

bool CrossHairUIController::UpdateCrosshair(Game::Player::HumanoidAttack* attack) {
    Engine::RaycastHit hit;
    const bool hitReceiver = attack && attack->CastAttackHelperRay(hit) != nullptr;
    SetCurrentState(hitReceiver ? CrossHairState::CanAttack : CrossHairState::Empty);
    return hitReceiver;
}

}  // namespace Game::UI
