/*
 * Stores rolled records in the player's inventory, tells listeners how that went, and turns the
 * remainder into a lootable sack. The sack closes a loop: its DropModule rolls the leftovers again
 * when gathered and comes back through AddDrop() and ProcessExtraDrop(), which may fill another
 * sack. Beside that, a static list of drop modules is kept, fed by the enable and disable events
 * of DropModule while the manager itself is enabled.
 */
#include "Game/Drop/DropManager.h"

#include <algorithm>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/Core/DataBase/Classes/DropItem.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Drop/DropModule.h"
#include "Game/Tips/TipsManager.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Drop {

// The event is created on the first call, so code that runs during static initialization can
// already subscribe.
Engine::Event<const DropManager::Records&>& DropManager::OnGotDrop() {
    static Engine::Event<const Records&> event;
    return event;
}

Engine::Event<const DropManager::Records&>& DropManager::OnLooseDrop() {
    static Engine::Event<const Records&> event;
    return event;
}

std::shared_ptr<Game::Inventory::ItemStorage> DropManager::LinkedStorage() {
    return Game::Inventory::PlayerStorageManager::InventoryStorage();
}

std::string DropManager::Describe(const Records& records) {
    std::string text;
    for (const auto& record : records)
        if (record) text += (text.empty() ? "" : ", ") + std::to_string(record->Count()) + " " + record->Name();
    return text.empty() ? "nothing" : text;
}

DropManager::Records DropManager::AddDrop(Records itemsToAdd) {
    Records left;
    if (auto storage = LinkedStorage()) {
        left = storage->Add(itemsToAdd);
    } else {
        Engine::Debug::LogError("[DropManager] No inventory storage: nothing of " + Describe(itemsToAdd) + " fits",
                                this);
        left = itemsToAdd;
    }
    OnLooseDrop().Raise(left);
    // Example: with 5 Wood and 2 Stone handed in and 3 Wood left over, OnLooseDrop carries the 3
    // Wood and OnGotDrop only the 2 Stone. The list is a by-value parameter, so erasing here
    // leaves the caller's own list intact.
    std::erase_if(itemsToAdd, [&left](const Game::Inventory::ItemRecordPtr& record) {
        return std::any_of(left.begin(), left.end(),
                           [&record](const auto& rest) { return rest->Id() == record->Id(); });
    });
    OnGotDrop().Raise(itemsToAdd);
    return left;
}

void DropManager::ProcessExtraDrop(const Engine::Vector3& position, const Records& extraRecords) {
    if (extraRecords.empty()) return;
    Game::Tips::TipsManager::Instance()->AddTip("Inventory is full!", 3.0f, 0);
    const PrefabsManager* prefabs = PrefabsManager::Instance();
    Engine::SceneObject* sackTemplate = prefabs ? prefabs->GetWeaponPrefab(SackName) : nullptr;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    Engine::SceneObject* sack =
        sackTemplate ? pool->Spawn(sackTemplate, position, Engine::Quaternion::Identity()) : nullptr;
    auto* entity = sack ? sack->GetComponent<Patterns::ECS::GameEntity>() : nullptr;
    if (!entity) {
        Engine::Debug::LogError(
            std::string("[DropManager] No \"") + SackName + "\" to spill into: lost " + Describe(extraRecords), this);
        // The copy came from the pool, so it goes back at once when it has no entity to hold the
        // table.
        if (sack) pool->Despawn(sack);
        return;
    }
    auto* module = entity->GetOrCreate<DropModule>();
    // Rate 1 passes every roll in Randomize(), so 3 spilled Wood come out as 3 Wood. Setting a
    // whole new table also discards whatever a reused copy still held.
    DropModule::DropTable table;
    for (const auto& record : extraRecords)
        table.push_back(
            std::make_shared<Game::DataBase::Classes::DropItem>(record->Id(), record->Name(), record->Count(), 1.0f));
    module->SetDropItems(std::move(table));
    // The table has to be set before this: switching on a bound option whose module has an empty
    // table would clear the module's hosted options.
    if (DropInteraction* option = module->FirstOrCreate<DropInteraction>()) {
        option->SetIsActive(true);
        option->Initialize(module);
    }
    pool->Despawn(sack, SackLifetime);
}

void DropManager::AddOrDrop(const Records& itemsToAdd) { AddOrDrop(itemsToAdd, Engine::Vector3(0.0f, 0.0f, 0.0f)); }

void DropManager::AddOrDrop(const Records& itemsToAdd, const Engine::Vector3& position) {
    ProcessExtraDrop(position, AddDrop(itemsToAdd));
}

void DropManager::AddModule(DropModule* module) { _list.emplace_back(module); }

// Compares the referenced pointers and removes the first match; a module that is not listed
// changes nothing.
void DropManager::RemoveModule(DropModule* module) {
    auto it = std::find_if(_list.begin(), _list.end(), [module](const auto& entry) { return entry.Get() == module; });
    if (it != _list.end()) _list.erase(it);
}

void DropManager::OnEnable() {
    enabled_ = DropModule::OnDropEnabled().Add(this, [](DropModule* module) { AddModule(module); });
    disabled_ = DropModule::OnDropDisabled().Add(this, [](DropModule* module) { RemoveModule(module); });
}

void DropManager::OnDisable() {
    DropModule::OnDropEnabled().Remove(enabled_);
    DropModule::OnDropDisabled().Remove(disabled_);
}

ENGINE_TYPE(DropManager, "Game.Drop.DropManager").Base<Engine::Component>();

}  // namespace Game::Drop
