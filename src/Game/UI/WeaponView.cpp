/*
 * Keeps a weapon slot in step with the equipment controller. OnCreate subscribes to two events:
 * equip changes go through OnRecordEquipped, which draws or clears, and updates go straight to
 * Redraw. Both paths test the balance first, so events for other kinds of item leave the slot as
 * it is.
 */
#include "Game/UI/WeaponView.h"

#include "Game/Core/DataBase/Classes/Weapon.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(WeaponView, "Game.UI.WeaponView").Base<Patterns::Portable::UI::UISlot::ViewHandler>();

namespace {
bool IsWeapon(const WeaponView::BalancePtr& balance) {
    return balance && balance->EquipReference() == Game::Character::EquipSystem::EquipReference::Weapon;
}
}  // namespace

float WeaponView::WearFill(const ItemRecordPtr& record, const BalancePtr& balance) {
    // The balance test also keeps the division below away from zero.
    if (!record || !balance || balance->Durability() <= 0) return 0.0f;
    // A record at 30 against a balance of 120 gives 0.25; the casts keep whole numbers from
    // dividing to 0.
    return static_cast<float>(record->Durability()) / static_cast<float>(balance->Durability());
}

void WeaponView::OnCreate() {
    ViewHandler::OnCreate();
    auto* equipment = Game::Character::EquipSystem::EquipController::Instance();
    if (!equipment) return;
    // Kept so that OnDestroyed removes the tokens from this same controller, whatever Instance
    // returns by then.
    equipment_ = equipment;
    equipped_ = equipment->OnRecordEquipped.Add(
        this, [this](const ItemRecordPtr& r, bool on, const BalancePtr& b) { OnRecordEquipped(r, on, b); });
    updated_ =
        equipment->OnEquipUpdated.Add(this, [this](const ItemRecordPtr& r, const BalancePtr& b) { Redraw(r, b); });
}

void WeaponView::OnDestroyed() {
    if (auto* equipment = equipment_.Get()) {
        equipment->OnRecordEquipped.Remove(equipped_);
        equipment->OnEquipUpdated.Remove(updated_);
    }
    ViewHandler::OnDestroyed();
}

void WeaponView::OnRecordEquipped(const ItemRecordPtr& record, bool equipped, const BalancePtr& balance) {
    if (!IsWeapon(balance)) return;
    if (equipped) {
        Redraw(record, balance);
        return;
    }
    // Clearing does not use the record, so a null one makes no difference here.
    if (auto* icon = WeaponIcon.Get()) icon->Clear();
    if (auto* fill = Durability.Get()) fill->Clear();
}

void WeaponView::Redraw(const ItemRecordPtr& record, const BalancePtr& balance) {
    if (!IsWeapon(balance)) return;
    // A missing record leaves the last drawn icon and fill in place.
    if (!record) {
        Engine::Debug::LogWarning("[Record Not Found]", this);
        return;
    }
    if (auto* icon = WeaponIcon.Get()) {
        if (auto* image = icon->Image()) image->SetEnabled(true);
        auto* sprites = ::SpriteManager::Instance();
        // Opaque white again after a clear, with the item's sprite (none where no sprite manager runs).
        icon->SetSprite(sprites ? sprites->ToSprite(record->Name()) : nullptr);
    }
    if (auto* fill = Durability.Get()) fill->SetFill(WearFill(record, balance));
}

}  // namespace Game::UI
