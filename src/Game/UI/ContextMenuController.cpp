/*
 * Maps an item's type to one action and one label, and runs that action on request. Use converts
 * the record's id to a type, looks up the action, runs it and then raises OnUseFinished. Some
 * actions only raise a static signal for others to handle, while the rest call the lootbox, pet or
 * shop controllers directly. The signals are shared by the whole program, so listeners can
 * subscribe without holding the controller.
 */
#include "Game/Creatures/SmartAI/AITameManager.h"
#include "Game/UI/ContextMenuController.h"

#include <stdexcept>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/Classes/Food.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Events/ItemEvents.h"
#include "Game/Lootbox/LootboxController.h"
#include "Game/Shop/ShopBalance.h"
#include "Game/Shop/ShopController.h"
#include "Game/Shop/ShopRewardsController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/log/Debug.h"

namespace Game::UI {

using Game::Constants::BalanceConverter;
using Game::Inventory::ItemRecordPtr;

namespace {
// Dereferences the record unchecked; Use has already rejected null before an action runs.
void LogUse(const char* what, const ItemRecordPtr& record) {
    Engine::Debug::Log(std::string("Use ") + what + " " + record->ToString());
}
}  // namespace

ContextMenuController::ContextMenuController() {
    SetDontDestroy(true);
    // Writes label and action under the same type, so a record that passes CanUse also has a label
    // for GetContextName to find.
    const auto add = [this](ItemTypes type, const char* label, Action action) {
        _actionNameDictionary[type] = label;
        ActionDictionary[type] = std::move(action);
    };
    // The empty action still counts as one: CanUse returns true for this type, and Use raises
    // OnUseFinished although nothing else happened.
    add(ItemTypes::Destroy, "Destroy", [](const ItemRecordPtr&) {});
    add(ItemTypes::Armour, "Equip Armour", [](const ItemRecordPtr& r) {
        OnCallEquip().Raise(r);
        LogUse("Armour", r);
    });
    add(ItemTypes::Weapon, "Equip Weapon", [](const ItemRecordPtr& r) {
        OnCallEquip().Raise(r);
        LogUse("Weapon", r);
    });
    add(ItemTypes::Consumable, "Eat / Drink", [](const ItemRecordPtr& r) { Eat(r); });
    add(ItemTypes::Constructions, "Build", [](const ItemRecordPtr& r) {
        // Build listeners run before the root switches canvas, and the switch is skipped when
        // there is no UI manager.
        OnBuild().Raise(r);
        if (auto* root = GameUIManager::Instance()) root->SetActiveController<GameCanvasUIController>(true);
        LogUse("Constructions", r);
    });
    add(ItemTypes::Supply, "Take", [](const ItemRecordPtr& r) {
        OnTakeSupply().Raise(r);
        LogUse("Supply", r);
    });
    add(ItemTypes::LootBox, "Open", [](const ItemRecordPtr& r) {
        if (auto* lootbox = Game::LootboxController::Instance())
            lootbox->Initialize(r, Game::Inventory::PlayerStorageManager::InventoryStorage());
        else
            Engine::Debug::LogWarning("[ContextMenu] No lootbox controller in the scene");
        LogUse("Chest", r);
    });
    add(ItemTypes::Summon, "Summon", [](const ItemRecordPtr& r) {
        if (auto* pets = Game::AITameManager::Instance())
            pets->Summon(r);
        else
            Engine::Debug::LogWarning("[ContextMenu] No pet manager in the scene");
        LogUse("Summon", r);
    });
    // This action captures the controller because Crash goes through the virtual HasGrant and
    // Grant, which a derived class can replace. Eat is static and needs no instance.
    add(ItemTypes::Crystals, "Crash", [this](const ItemRecordPtr& r) { Crash(r); });
}

// The event is a function-local static, built on the first call, so subscribing from another
// static initialiser cannot meet an unbuilt event. The other signals below work the same way.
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
ContextMenuController::RecordEvent& ContextMenuController::OnThrow() {
    static RecordEvent event;
    return event;
}

void ContextMenuController::Eat(const ItemRecordPtr& record) {
    using Game::DataBase::Classes::Food;
    // OnEat handlers run before the bus message is built, so they may already have changed the
    // record's count by then. Only the id is read from it afterwards.
    OnEat().Raise(record);
    // The bus message carries the food's row, or none when the design data lacks it (the stats
    // handler has logged that).
    std::shared_ptr<Food> food;
    if (auto service = Game::DataBase::DataBaseManager::BalanceDataService()) {
        const std::int32_t id = record->Id();
        food = service->GetUltimateRecord<Food>(id, [id](const Food& f) { return f.Id() == id; });
    }
    if (auto* bus = Game::Core::Development::Systems::RootEventManager()) {
        // Receivers of this message have to accept a null food, since a missing service or row
        // does not stop it from being sent.
        Game::Events::ItemEvents::ConsumeItemEvent message(food);
        bus->PushEvent(message);
    }
    LogUse("Consumable", record);
}

void ContextMenuController::Crash(const ItemRecordPtr& record) {
    if (record->Count() > 0) {
        // The crystal goes only for a grant that exists: without one it would be lost for nothing.
        if (!HasGrant(CrystalShopKey)) {
            Engine::Debug::LogWarning(std::string("[ContextMenu] No grant for ") + CrystalShopKey);
        } else if (auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage()) {
            // Takes one crystal whatever the stack size: a stack of 3 is asked for 1, and the row
            // built below carries an ItemCount of 300. HasGrant has to be asked before this step,
            // because nothing here puts the crystal back.
            inventory->Discard(record, 1, nullptr);
            auto row = std::make_shared<ShopBalance>();
            row->ItemCount = CrystalGrantCount;
            row->Chance = 1.0f;
            row->ShopKey = CrystalShopKey;
            Grant(row);
        } else {
            Engine::Debug::LogWarning("[ContextMenu] No inventory to crash the crystal from");
        }
    }
    // Logged on every path, including those where the crystal was kept, so this line is no proof
    // of a grant.
    LogUse("Crystels", record);
}

// A missing shop or rewards controller counts as no grant, which makes Crash keep the crystal.
bool ContextMenuController::HasGrant(const std::string& key) const {
    auto* shop = ShopController::Instance();
    auto rewards = shop ? shop->ShopRewardsController() : nullptr;
    return rewards && rewards->HasKey(key);
}

// Does nothing without a rewards controller; Crash relies on HasGrant having found one just
// before.
void ContextMenuController::Grant(const std::shared_ptr<ShopBalance>& row) {
    auto* shop = ShopController::Instance();
    if (auto rewards = shop ? shop->ShopRewardsController() : nullptr) rewards->Activate(row);
}

bool ContextMenuController::CanUse(const ItemRecordPtr& record) const {
    return record && ActionDictionary.count(BalanceConverter::ToItemType(record->Id())) > 0;
}

void ContextMenuController::Use(const ItemRecordPtr& record) {
    if (!record) return;
    // The type comes from the id on each call and is not stored, so this overload and CanUse agree
    // on it.
    Use(record, BalanceConverter::ToItemType(record->Id()));
}

void ContextMenuController::Use(const ItemRecordPtr& record, ItemTypes type) {
    if (!record) throw std::invalid_argument("ContextMenuController::Use: the record must not be null");
    // An unknown type or an empty stack returns quietly, and OnUseFinished is not raised for it.
    const auto found = ActionDictionary.find(type);
    if (record->Count() <= 0 || found == ActionDictionary.end()) return;
    // The action comes first, so OnUseFinished listeners see the record as the action left it,
    // possibly with a lower count.
    found->second(record);
    OnUseFinished().Raise(record);
}

const std::string& ContextMenuController::GetContextName(const ItemRecordPtr& record) const {
    if (!record) throw std::invalid_argument("ContextMenuController::GetContextName: no record");
    // The returned reference points into the label table and stays valid as long as the controller
    // lives. Check CanUse first, as at() throws for a type without an entry.
    return _actionNameDictionary.at(BalanceConverter::ToItemType(record->Id()));
}

}  // namespace Game::UI
