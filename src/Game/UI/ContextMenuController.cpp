#include "Game/UI/ContextMenuController.h"

#include "Game/Constants/BalanceConverter.h"
#include "engine/core/Runtime.h"

namespace Game::UI {

using Game::Constants::BalanceConverter;
using Game::Inventory::ItemRecordPtr;

ContextMenuController* ContextMenuController::Instance() {
    if (!instance_ && Engine::Runtime::HasCurrent())
        instance_ = Engine::Runtime::Current().FindObjectOfType<ContextMenuController>();
    return instance_.Get();
}

ContextMenuController::RecordEvent& ContextMenuController::OnUseFinished() {
    static RecordEvent event;
    return event;
}
ContextMenuController::RecordEvent& ContextMenuController::OnBuild() {
    static RecordEvent event;
    return event;
}
ContextMenuController::RecordEvent& ContextMenuController::OnCallEquip() {
    static RecordEvent event;
    return event;
}
ContextMenuController::RecordEvent& ContextMenuController::OnTakeSupply() {
    static RecordEvent event;
    return event;
}
ContextMenuController::RecordEvent& ContextMenuController::OnEat() {
    static RecordEvent event;
    return event;
}

void ContextMenuController::OnCreate() {
    instance_ = this;
    const auto equip = [](const ItemRecordPtr& r) { OnCallEquip().Raise(r); };
    RegisterAction(ItemTypes::Armour, equip);
    RegisterAction(ItemTypes::Weapon, equip);
    RegisterAction(ItemTypes::Supply, [](const ItemRecordPtr& r) { OnTakeSupply().Raise(r); });
    RegisterAction(ItemTypes::Constructions, [](const ItemRecordPtr& r) { OnBuild().Raise(r); });
}

void ContextMenuController::RegisterAction(ItemTypes type, Action action) {
    if (action)
        actions_[type] = std::move(action);
    else
        actions_.erase(type);
}

bool ContextMenuController::CanUse(const ItemRecordPtr& record) const {
    return record && record->Count() > 0 && actions_.count(BalanceConverter::ToItemType(record->Id())) > 0;
}

void ContextMenuController::Use(const ItemRecordPtr& record) {
    if (!CanUse(record)) return;
    // A copy: an action may register another one.
    const Action action = actions_.at(BalanceConverter::ToItemType(record->Id()));
    action(record);
    OnUseFinished().Raise(record);
}

}  // namespace Game::UI
