#pragma once
// World loot containers: entities whose design record has LootGenerations above 0. The first opening
// that finds one empty fills it with random rows of the design table "LootboxBalance"; the player
// drags items out or takes everything; an emptied container gets a DestroyComponent.
//
// - Initialize(): the component index and the whole loot table (table order), read once.
// - Subscribe()/Unsubscribe(): RestoreLootItem on PlayerStorageManager::OnInventoryDelete.
// - OnEntityCreate(entity): CollectPlayer (the player is remembered for its level), then
//   InitializeLoot: a record with LootGenerations > 0 gives the entity its LootComponent (the
//   record) and StorageHandlerComponent (10 slots under its persistent id), TryDespawn on that
//   storage's row deletions (once per storage) and a LootInteraction bound to OpenLootBox.
// - OpenLootBox(entity): GenerateItems, the player canvas, its inventory menu and the loot panel
//   with the container's storage, then the bus message LootOpen(Index).
// - GenerateItems(entity): only while the container is empty (IsGenerated false). Candidates: rows
//   with MinLevel <= the player's level and Limit -1 or above the item's generated count, fixed
//   before drawing; LootGenerations independent weighted draws (Generate). Each drawn row, its count
//   read again: with Limit -1 or a count below Limit, one unit of Item (Durability) goes into the
//   container; only a unit the container took is counted (Limit > 0: one unit stacked into the
//   hidden counters, handler 3). A unit that does not fit is neither stored nor counted (a warning).
// - The counters go down only when a stack is destroyed through PlayerStorageManager::
//   DeleteFromInventory (RestoreLootItem, once per destruction). Moving rows between slots, the
//   equipment or a chest never lowers them. DecreaseGeneratedCount(name, n): the first counter row
//   of that name loses n; below 1 it is deleted (the rest of n is not taken from further rows).
// - TakeAll(storage): the container's rows into the inventory, each stacking on its own; what did
//   not fit stays in that row; the rows that went in leave in one list delete; then TryDespawn.
// - TryDespawn(storage): every container of that storage that holds no row gets a DestroyComponent.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/AbstractSystem.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "Game/Core/ECS/Systems/LootSystem/LootComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootboxBalance.h"
#include "Game/Core/Storage/ItemStorage.h"
#include "Wrappers/Analytics/IAnalyticsEvent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Player {
class PlayerObject;
}

namespace Game::Interaction::GameInteractables {
class StorageHandlerComponent;
}

namespace Game::Core::Development::Systems {

class LootSystem : public Patterns::ECS::AbstractSystem {
public:
    using BalancePtr = std::shared_ptr<LootboxBalance>;
    using StoragePtr = std::shared_ptr<Game::Inventory::ItemStorage>;

    // Pushed on the root's bus when a container is opened.
    struct LootOpen : Architecture::EventManager::IEventData, Wrappers::Analytics::IAnalyticsEvent {
        explicit LootOpen(std::int32_t index) : Index(index) {}
        std::string Name = "LootOpen";
        std::int32_t Index;
    };

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;
    void OnEntityCreate(Patterns::ECS::GameEntity* entity) override;

    void CollectPlayer(Patterns::ECS::GameEntity* entity);
    void InitializeLoot(Patterns::ECS::GameEntity* entity);
    void OpenLootBox(Patterns::ECS::GameEntity* entity);
    void GenerateItems(Patterns::ECS::GameEntity* entity);
    std::vector<BalancePtr> Generate(std::int32_t count);
    std::int32_t GetGeneratedCount(const LootboxBalance& balance) const;
    void DecreaseGeneratedCount(const std::string& itemName, std::int32_t count);
    void RestoreLootItem(const Game::Inventory::ItemRecordPtr& record);
    bool IsGenerated(Patterns::ECS::GameEntity* entity,
                     Game::Interaction::GameInteractables::StorageHandlerComponent* storageHandler);
    bool TakeAll(const StoragePtr& sourceStorage);
    void TryDespawn(const StoragePtr& sourceStorage);

    // The inventory (handler 0) of the registry, or none.
    static StoragePtr PlayerStorage();
    // The hidden counters (handler 3), fetched or created through the registry; none without one.
    static StoragePtr DroppedItemsStorage();
    const std::vector<BalancePtr>& LootBalance() const { return _lootBalance; }
    const Patterns::ECS::ComponentCollection<LootComponent>* LootComponents() const { return _lootComponents.get(); }

private:
    std::int32_t PlayerLevel() const;

    std::vector<BalancePtr> _lootBalance;
    std::unique_ptr<Patterns::ECS::ComponentCollection<LootComponent>> _lootComponents;
    Engine::Ref<Game::Player::PlayerObject> player_;
    Engine::EventToken inventoryDelete_;
    // The container storages whose deletions run TryDespawn (one subscription each).
    std::vector<std::pair<std::weak_ptr<Game::Inventory::ItemStorage>, Engine::EventToken>> despawnWatch_;
};

ENGINE_TYPE(LootSystem, "Game.Core.Development.Systems.LootSystem").Base<Patterns::ECS::AbstractSystem>();
ENGINE_TYPE_AS(LootSystemLootOpen, LootSystem::LootOpen, "Game.Core.Development.Systems.LootSystem+LootOpen")
    .Implements<Architecture::EventManager::IEventData>()
    .Implements<Wrappers::Analytics::IAnalyticsEvent>();

}  // namespace Game::Core::Development::Systems
