#pragma once
// The equipment screen: one slot per equipment place, drawn from the equipment's events while the
// screen is shown; it stores nothing of its own.
//
// - Shown (each enable): subscribe IndicateInterface to the controller's OnRecordEquipped and
//   OnEquipUpdated; with a controller, ClearAll() and UpdateUIController() (every equipped stack is
//   drawn anew); OnSupermanSetActive(true). Hidden: unsubscribe, OnSupermanSetActive(false). First set
//   up: ClearAll().
// - IndicateInterface(record, balance): without a balance the error "Try equip no balance item. " +
//   record; without a slot of the balance's place the error "Cant Show On Interface. Reference Slot Not
//   Found. " + place name; no record empties the slot. Else: the count when it is 2 or more, the icon
//   in opaque white, a tap unequips, the durability bar (record / design durability, the gradient's
//   colour at that fraction; no bar when the fraction is not a finite number), dragging carries the
//   record, drops go to HandleDrop. The three-argument form is the equipped event's handler.
// - ClearSlot(pair): every module cleared, the default icon in DisabledColor, drops accepted again,
//   the background back to opaque white.
// - HandleDrop(drag, slot): a dragged item record with an equipment balance is equipped into its own
//   place (TryEquip), whichever slot it fell on; anything else is ignored.
// - InitPairs() (editor command): one pair per equipment place, None included, in order, slots
//   unset. InitDefaultSprites(): each assigned slot's current icon becomes its default.
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/render/LineRendering.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Character::EquipSystem {

class EquipSystemUIController : public Architecture::Core::View::UIController,
                                public Architecture::Core::View::IControllerHandler<EquipController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using DragUIModule = Patterns::Portable::UI::UISlot::Modules::uGUI::DragUIModule;
    using ItemRecordPtr = EquipController::ItemRecordPtr;
    using BalancePtr = EquipController::BalancePtr;

    struct PairSimpleUISlotEquipReference {
        Game::Character::EquipSystem::EquipReference Reference = EquipReference::None;
        Engine::Ref<SimpleUISlot> Slot;
        std::shared_ptr<Engine::Sprite> DefaultSprite;
    };

    std::vector<PairSimpleUISlotEquipReference> _wearSlots;
    Engine::Gradient DurabilityGradient;
    Engine::Color DisabledColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Shown (true) and hidden (false); the preview camera follows it.
    static Engine::Event<bool>& OnSupermanSetActive();

    void IndicateInterface(const ItemRecordPtr& record, bool equipped, const BalancePtr& balance);
    void IndicateInterface(const ItemRecordPtr& record, const BalancePtr& balance);
    void ClearSlot(PairSimpleUISlotEquipReference& pair);
    void ClearAll();
    void HandleDrop(DragUIModule* drag, SimpleUISlot* slot);

    void InitPairs();
    void InitDefaultSprites();

    // The pair of that place, or null.
    PairSimpleUISlotEquipReference* PairOf(Game::Character::EquipSystem::EquipReference reference);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken equipped_, updated_;
};

}  // namespace Game::Character::EquipSystem
