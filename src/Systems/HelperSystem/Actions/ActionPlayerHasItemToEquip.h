#pragma once
// Shows its message as ActionBasic does, then, 0.1 s of real time later, moves the hint window's
// highlight frame and hand over the inventory grid's first weapon or armour slot. Not in the list.
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Systems/HelperSystem/Actions/ActionBasic.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace HelperSystem::Actions {

class ActionPlayerHasItemToEquip : public ActionBasic {
public:
    static constexpr double SLOT_WAIT_SECONDS = 0.1;

    ActionPlayerHasItemToEquip(Callback callback, Data::MessageType messageType)
        : ActionBasic(std::move(callback), messageType) {}

    void Execute() override;
    Patterns::Portable::UI::UISlot::SimpleUISlot* InventorySlot() const { return _inventorySlot.Get(); }

private:
    Engine::Routine HighlightSlot();

    Engine::Ref<Patterns::Portable::UI::UISlot::SimpleUISlot> _inventorySlot;
};

}  // namespace HelperSystem::Actions
