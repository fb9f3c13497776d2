/*
 * Passes weapon announcements from the equipment controller to the EquipVisualController beside
 * it, which does the showing.
 */
#include "Game/Character/EquipSystem/PlayerEquipView.h"

#include "engine/core/SceneObject.h"

namespace Game::Character::EquipSystem {

void PlayerEquipView::OnCreate() {
    // A reference set beforehand wins over the lookup.
    if (!equipVisualController) equipVisualController = Owner()->GetComponent<EquipVisualController>();
}

void PlayerEquipView::OnEnable() {
    EquipController* controller = EquipController::Instance();
    // There is no later retry: without a controller here, nothing is heard until the next enable.
    if (!controller) return;
    listened_ = controller;
    token_ = controller->OnRecordEquipped.Add(this, &PlayerEquipView::OnRecordEquipped);
}

void PlayerEquipView::OnDisable() {
    // The token belongs to the controller subscribed to, so removal goes there and not to
    // Instance().
    if (EquipController* controller = listened_.Get()) controller->OnRecordEquipped.Remove(token_);
    listened_ = nullptr;
}

void PlayerEquipView::OnRecordEquipped(const EquipController::ItemRecordPtr&, bool equipped,
                                       const EquipController::BalancePtr& balance) {
    const auto* weapon = dynamic_cast<const Game::DataBase::Classes::Weapon*>(balance.get());
    EquipVisualController* visuals = equipVisualController.Get();
    if (!weapon || !visuals) return;
    visuals->EquipWeapon(equipped ? weapon : nullptr);
}

}  // namespace Game::Character::EquipSystem
