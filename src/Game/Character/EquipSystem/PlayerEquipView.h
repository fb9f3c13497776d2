#pragma once
// Keeps the weapon of a character model (its equipment visuals, on the same object) in step with the
// player's equipped weapon: while enabled it listens to the equipment's OnRecordEquipped; a Weapon
// design record equipped is shown, taken off is hidden; armour, supplies and records without balance
// change nothing. Without an equipment controller at enable it listens to nothing.
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipVisualController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class PlayerEquipView : public Engine::Component {
public:
    Engine::Ref<EquipVisualController> equipVisualController;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRecordEquipped(const EquipController::ItemRecordPtr& record, bool equipped,
                          const EquipController::BalancePtr& balance);

    Engine::Ref<EquipController> listened_;
    Engine::EventToken token_;
};

ENGINE_TYPE(PlayerEquipView, "Game.Character.EquipSystem.PlayerEquipView");

}  // namespace Game::Character::EquipSystem
