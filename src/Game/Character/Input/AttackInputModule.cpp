/*
 * Turns the attack action's current control into the shared IsAttack flag and attack calls, then
 * refreshes the crosshair and the interaction prompt. Invoke writes InputContextData::IsAttack
 * before testing it, and the HUD step comes last and reads IsBlock, which this code does not set.
 */
#include "Game/Character/Input/AttackInputModule.h"

#include "Game/Character/Input/InputContextData.h"
#include "Game/Core/Interaction/InteractionController.h"
#include "Game/UI/CrossHairUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerAttackUIController.h"
#include "engine/input/InputAction.h"

namespace Game::Character::Input {

AttackInputModule::AttackInputModule(Engine::Ref<Game::Player::HumanoidAttack> attackController,
                                     Engine::InputAction* inputAction)
    : InputModule(inputAction), _attackController(std::move(attackController)) {}

void AttackInputModule::Invoke() {
    const Engine::InputControlRef control = InputAction() ? InputAction()->ActiveControl() : Engine::InputControlRef{};
    // WasPressedThisFrame also catches a tap that goes down and up within one frame, which
    // IsPressed alone would miss. While the button stays down the flag holds, so Attack() is
    // called again on each Invoke.
    InputContextData::IsAttack = control.isButton && (control.IsPressed() || control.WasPressedThisFrame());
    if (InputContextData::IsAttack) CallAttack();
    if (!UpdateCrosshair()) InputContextData::SetAutoAttack(false);
    UpdateHud();
}

void AttackInputModule::CallAttack() {
    if (auto* attack = _attackController.Get()) attack->Attack();
}

bool AttackInputModule::UpdateCrosshair() {
    auto* crosshair = Game::UI::CrossHairUIController::Instance();
    return crosshair && crosshair->UpdateCrosshair(_attackController.Get());
}

void AttackInputModule::UpdateHud() {
    auto* root = Game::UI::GameUIManager::Instance();
    auto* interaction = Game::Interaction::InteractionController::Instance();
    if (!root || !interaction) return;
    auto* canvas = root->GetController<Game::UI::GameCanvasUIController>();
    // A null is carried down the chain, so the one test of panel below covers a missing canvas,
    // controls or panel.
    auto* controls = canvas ? canvas->UserControlls.Get() : nullptr;
    auto* panel = controls ? controls->GetController<Game::UI::PlayerAttackUIController>() : nullptr;
    if (!panel) return;
    // The block and jump buttons follow the attack panel's own per-frame rule.
    if (auto* view = panel->interactionView.Get())
        view->SetActive(!InputContextData::IsBlock && interaction->SelectionController().Closest() != nullptr);
}

}  // namespace Game::Character::Input
