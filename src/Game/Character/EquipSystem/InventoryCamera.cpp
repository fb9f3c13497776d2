/*
 * Switches the preview camera by an event that the equipment screen raises, holding the
 * subscription only while enabled.
 */
#include "Game/Character/EquipSystem/InventoryCamera.h"

#include "Game/Character/EquipSystem/Views/EquipSystemUIController.h"

namespace Game::Character::EquipSystem {

void InventoryCamera::OnEnable() {
    // The event reports changes and not the current state, so the camera starts off.
    OnSupermanSetActive(false);
    token_ = EquipSystemUIController::OnSupermanSetActive().Add(this, &InventoryCamera::OnSupermanSetActive);
}

void InventoryCamera::OnDisable() { EquipSystemUIController::OnSupermanSetActive().Remove(token_); }

void InventoryCamera::OnSupermanSetActive(bool state) {
    if (Engine::Camera* camera = _camera.Get()) camera->SetEnabled(state);
}

}  // namespace Game::Character::EquipSystem
