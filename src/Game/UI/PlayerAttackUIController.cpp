/*
 * Keeps the attack panel in step with the static state of InputContextData. The two action buttons
 * are polled after each frame, while the auto-attack toggle is updated by an event held between
 * Subscribe and Unsubscribe. A change made on the toggle travels the other way, through
 * SetAutoAttack into that state.
 */
#include "Game/UI/PlayerAttackUIController.h"

#include "Game/Character/Input/InputContextData.h"
#include "Game/UI/WeaponView.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(PlayerAttackUIController, "Game.UI.PlayerAttackUIController")
    .Base<Architecture::Core::View::UIController>();

using Game::Character::Input::InputContextData;

void PlayerAttackUIController::OnAfterFrame() {
    if (auto* block = BlockButton.Get()) block->SetActive(InputContextData::CanBlock);
    if (auto* jump = JumpButton.Get()) jump->SetActive(!InputContextData::IsBlock);
}

void PlayerAttackUIController::Subscribe() {
    UIController::Subscribe();
    autoAttack_ = InputContextData::OnAutoAttackChange().Add(this, [this](bool on) {
        // Set without notifying, so a change that came from the switch does not run the toggle's
        // own callback and write the switch again.
        if (auto* toggle = AutoAttackToggle.Get()) toggle->SetIsOnWithoutNotify(on);
    });
}

void PlayerAttackUIController::Unsubscribe() {
    InputContextData::OnAutoAttackChange().Remove(autoAttack_);
    autoAttack_ = {};
    UIController::Unsubscribe();
}

void PlayerAttackUIController::SetAutoAttack(Engine::Toggle* toggle) {
    if (toggle) InputContextData::SetAutoAttack(toggle->IsOn());
}

}  // namespace Game::UI
