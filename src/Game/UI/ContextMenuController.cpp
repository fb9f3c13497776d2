#include "Game/UI/ContextMenuController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Events/ItemEvents.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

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
    RegisterAction(ItemTypes::Consumable, [](const ItemRecordPtr& r) { Eat(r); });
    RegisterAction(ItemTypes::Supply, [](const ItemRecordPtr& r) { OnTakeSupply().Raise(r); });
    RegisterAction(ItemTypes::Constructions, [](const ItemRecordPtr& r) { OnBuild().Raise(r); });
}

void ContextMenuController::Eat(const ItemRecordPtr& record) {
    using Game::DataBase::Classes::Food;
    OnEat().Raise(record);
    // The bus message carries the food's row, or none when the design data lacks it (the stats
    // handler has logged that).
    std::shared_ptr<Food> food;
    if (auto service = Game::DataBase::DataBaseManager::BalanceDataService()) {
        const std::int32_t id = record->Id();
        food = service->GetUltimateRecord<Food>(id, [id](const Food& f) { return f.Id() == id; });
    }
    if (auto* bus = Game::Core::Development::Systems::RootEventManager()) {
        Game::Events::ItemEvents::ConsumeItemEvent message(food);
        bus->PushEvent(message);
    }
    Engine::Debug::Log("Use Consumable " + record->ToString());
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
