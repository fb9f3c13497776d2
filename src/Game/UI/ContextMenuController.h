#pragma once
// The one context action of an inventory item, by its item type. Owners register the action of
// their types (opening a lootbox, summoning, ...); the menu's own actions raise the class-wide
// signals: armour and weapons OnCallEquip, consumables OnEat (then the bus message
// ItemEvents::ConsumeItemEvent with the food's row), supplies OnTakeSupply, constructions OnBuild.
// Each action takes the item from its storage itself (the player's stats, the equipment, the build
// placement).
//
// Use(record): nothing for a null record, a Count of 0 or less, or a type without an action;
// otherwise the action, then OnUseFinished(record). Instance(): the controller of the loaded scene
// (none once it is destroyed).
#include <functional>
#include <map>

#include "Game/Constants/ItemTypes.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::UI {

class ContextMenuController : public Engine::Component {
public:
    using ItemTypes = Game::Constants::ItemTypes;
    using Action = std::function<void(const Game::Inventory::ItemRecordPtr&)>;
    using RecordEvent = Engine::Event<const Game::Inventory::ItemRecordPtr&>;

    static ContextMenuController* Instance();
    static RecordEvent& OnUseFinished();
    static RecordEvent& OnBuild();
    static RecordEvent& OnCallEquip();
    static RecordEvent& OnTakeSupply();
    // A consumable is being eaten (the player's stats apply it and take one from the inventory).
    static RecordEvent& OnEat();

    // Replaces the action of that type (an empty action removes it).
    void RegisterAction(ItemTypes type, Action action);
    bool CanUse(const Game::Inventory::ItemRecordPtr& record) const;
    void Use(const Game::Inventory::ItemRecordPtr& record);

    void OnCreate() override;

private:
    static void Eat(const Game::Inventory::ItemRecordPtr& record);

    static inline Engine::Ref<ContextMenuController> instance_;
    std::map<ItemTypes, Action> actions_;
};

}  // namespace Game::UI
