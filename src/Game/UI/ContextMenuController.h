#pragma once
// The one context action of an inventory item, by its item type, and its button label. Created on
// first use as "~ContextMenuController" and kept across scene loads. Both tables are filled at
// construction and never change:
//
//   Destroy "Destroy" (nothing), Armour "Equip Armour" / Weapon "Equip Weapon" (OnCallEquip),
//   Consumable "Eat / Drink" (OnEat, then the bus message ItemEvents::ConsumeItemEvent with the food's
//   row), Constructions "Build" (OnBuild, then the root back to the HUD canvas), Supply "Take"
//   (OnTakeSupply), LootBox "Open" (the lootbox roulette over the inventory), Summon "Summon" (the
//   pet), Crystals "Crash" (one crystal for a shop grant "ADS_CRYSTAL" of 300).
//
// Feed, Craft, Recipe and ShopLootbox have no action (shop boxes open from the inbox). The signals'
// handlers take the item from its storage themselves (the player's stats, the equipment, placement).
// A crystal is discarded only when the shop's grant table knows "ADS_CRYSTAL"; otherwise the warning
// "[ContextMenu] No grant for ADS_CRYSTAL" is logged and the crystal is kept.
//
// - CanUse(record): false for none, else whether its type has an action (the count is not read).
// - Use(record): nothing for none, a Count of 0 or less, or a type without an action; otherwise the
//   action, then OnUseFinished(record). Use(record, type) the same with the caller's type; a null
//   record there is the caller's fault (std::invalid_argument).
// - GetContextName(record): the label of its type (std::out_of_range for a type without one).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "engine/events/Event.h"

struct ShopBalance;

namespace Game::UI {

class ContextMenuController : public Patterns::Portable::Singletons::AutoMonoSingleton<ContextMenuController> {
public:
    using ItemTypes = Game::Constants::ItemTypes;
    using Action = std::function<void(const Game::Inventory::ItemRecordPtr&)>;
    using RecordEvent = Engine::Event<const Game::Inventory::ItemRecordPtr&>;

    static constexpr const char* CrystalShopKey = "ADS_CRYSTAL";
    static constexpr int CrystalGrantCount = 300;

    ContextMenuController();

    static RecordEvent& OnUseFinished();
    static RecordEvent& OnBuild();
    static RecordEvent& OnCallEquip();
    static RecordEvent& OnTakeSupply();
    // A consumable is being eaten (the player's stats apply it and take one from the inventory).
    static RecordEvent& OnEat();
    // Declared for the throw action; nothing raises it.
    static RecordEvent& OnThrow();

    bool CanUse(const Game::Inventory::ItemRecordPtr& record) const;
    void Use(const Game::Inventory::ItemRecordPtr& record);
    void Use(const Game::Inventory::ItemRecordPtr& record, ItemTypes type);
    const std::string& GetContextName(const Game::Inventory::ItemRecordPtr& record) const;

protected:
    // The shop's grant table (the shop controller of the scene); tests put a fake in their place.
    virtual bool HasGrant(const std::string& key) const;
    virtual void Grant(const std::shared_ptr<ShopBalance>& row);

private:
    static void Eat(const Game::Inventory::ItemRecordPtr& record);
    void Crash(const Game::Inventory::ItemRecordPtr& record);

    std::map<ItemTypes, std::string> _actionNameDictionary;
    std::map<ItemTypes, Action> ActionDictionary;
};

}  // namespace Game::UI
