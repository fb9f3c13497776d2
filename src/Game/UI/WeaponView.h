#pragma once
// The HUD slot of the equipped weapon: its icon and its wear. Follows the equipment controller that
// exists when it is created: equipping a weapon draws it, unequipping the weapon clears the slot, and
// anything that is not a weapon is ignored. The wear fill is the record's durability over the weapon
// balance's; a balance of 0 or less shows no fill (there is nothing to wear down).
#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ViewHandler.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::UI {

class WeaponView : public Patterns::Portable::UI::UISlot::ViewHandler {
public:
    using ItemRecordPtr = Game::Character::EquipSystem::EquipController::ItemRecordPtr;
    using BalancePtr = Game::Character::EquipSystem::EquipController::BalancePtr;

    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageFillUIModule> Durability;
    Engine::Ref<Patterns::Portable::UI::UISlot::ImageUIModule> WeaponIcon;

    // The wear share of the record against the balance; 0 for a balance without durability.
    static float WearFill(const ItemRecordPtr& record, const BalancePtr& balance);

    void OnRecordEquipped(const ItemRecordPtr& record, bool equipped, const BalancePtr& balance);
    void Redraw(const ItemRecordPtr& record, const BalancePtr& balance);

    void OnCreate() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Game::Character::EquipSystem::EquipController> equipment_;
    Engine::EventToken equipped_, updated_;
};

}  // namespace Game::UI
