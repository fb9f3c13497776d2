/*
 * Turns entities whose balance record has loot generations into containers, fills them when opened
 * and marks them for destruction once empty. InitializeLoot ties record, storage and open option
 * together; the option leads to OpenLootBox, which draws the items through GenerateItems and then
 * shows the storage. Limited items are counted in a separate storage of dropped items, which
 * Generate and GenerateItems read before giving out more. Deletions reported by the player storage
 * manager lower those counts again.
 */
#include "Game/Core/ECS/Systems/LootSystem/LootSystem.h"

#include <algorithm>
#include <climits>
#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Portable/Extensions/Selection/SelectionExtension.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/ECS/Components/DestroyComponent.h"
#include "Game/Core/ECS/Systems/LootSystem/LootInteraction.h"
#include "Game/Core/ECS/Systems/LootSystem/LootUIController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "Game/Core/Storage/ItemStorageTransfer.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Core::Development::Systems {

using Game::Interaction::GameInteractables::StorageHandlerComponent;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;
using Patterns::ECS::GameEntity;

void LootSystem::Initialize() {
    _lootComponents = std::make_unique<Patterns::ECS::ComponentCollection<LootComponent>>();
    // Cleared so that a second Initialize does not list each row twice, which would double its
    // chance in the draw.
    _lootBalance.clear();
    try {
        if (auto db = Game::DataBase::DataBaseManager::BalanceDataBase())
            for (const auto& row : *db->Table<LootboxBalance>()) _lootBalance.push_back(row);
    } catch (const std::exception& e) {
        // The containers stay empty; the game goes on.
        Engine::Debug::LogError(std::string("[LootSystem] The loot table cannot be read: ") + e.what(), this);
    }
}

void LootSystem::Subscribe() {
    inventoryDelete_ =
        Game::Inventory::PlayerStorageManager::OnInventoryDelete().Add(this, &LootSystem::RestoreLootItem);
}

void LootSystem::Unsubscribe() { Game::Inventory::PlayerStorageManager::OnInventoryDelete().Remove(inventoryDelete_); }

void LootSystem::OnEntityCreate(GameEntity* entity) {
    if (!entity) return;
    CollectPlayer(entity);
    InitializeLoot(entity);
}

void LootSystem::CollectPlayer(GameEntity* entity) {
    // Only the level is read from the player: the inventory's deletions (a row moved to another slot,
    // the equipment or a chest) never lower a counter, so no subscription is made here.
    if (auto* player = dynamic_cast<Game::Player::PlayerObject*>(entity)) player_ = player;
}

void LootSystem::InitializeLoot(GameEntity* entity) {
    auto* handler = entity->Get<Components::BalanceHandlerComponent>();
    const auto& record = handler ? handler->SourceBalance() : nullptr;
    if (!record || record->LootGenerations() <= 0) return;
    auto* loot = entity->GetOrCreate<LootComponent>();
    auto* holder = entity->GetOrCreate<StorageHandlerComponent>();
    if (!loot || !holder) return;
    loot->LootboxBalance = record;
    loot->StorageHandler = holder;

    StoragePtr storage = holder->Storage();
    // Watches whose storage is gone are dropped first; the search after it then keeps one handler
    // per storage, even when several entities share it or one is initialized again.
    std::erase_if(despawnWatch_, [](const auto& watch) { return watch.first.expired(); });
    const bool watched = std::any_of(despawnWatch_.begin(), despawnWatch_.end(),
                                     [&](const auto& watch) { return watch.first.lock() == storage; });
    if (!watched) {
        // The handler is kept by the storage's own event, so a strong pointer in it would make the
        // storage keep itself alive. It runs at each record deletion, and TryDespawn itself checks
        // whether the storage is empty.
        std::weak_ptr<ItemStorage> weak = storage;
        auto token = storage->OnRecordDelete.Add(this, [this, weak](const ItemRecordPtr&) {
            if (auto alive = weak.lock()) TryDespawn(alive);
        });
        despawnWatch_.emplace_back(weak, token);
    }

    auto* option = entity->Owner()->GetComponent<LootInteraction>();
    if (!option) option = entity->Owner()->AddComponent<LootInteraction>();
    // The option can outlive the system, so the action holds a handle and does nothing once the
    // system is gone.
    Engine::Ref<LootSystem> self(this);
    option->SetAction(entity, [self](GameEntity* target) {
        if (auto* system = self.Get()) system->OpenLootBox(target);
    });
}

void LootSystem::OpenLootBox(GameEntity* entity) {
    if (!Engine::Exists(entity)) return;
    auto* loot = entity->GetOrCreate<LootComponent>();
    // Filled before the panel gets the storage, so that the panel is handed the finished content.
    // The LootOpen message below is sent even if no screen could be shown.
    GenerateItems(entity);
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>() : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<Game::UI::InventoryMenuUIController>() : nullptr;
    if (auto* panel = menu ? menu->SetActiveController<LootUIController>() : nullptr)
        panel->SetStorage(loot->Storage());
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    if (auto* bus = root ? root->EventManager() : nullptr) bus->PushEvent(LootOpen(loot ? loot->Index() : -1));
}

void LootSystem::GenerateItems(GameEntity* entity) {
    if (!Engine::Exists(entity)) return;
    auto* holder = entity->GetOrCreate<StorageHandlerComponent>();
    auto* loot = entity->GetOrCreate<LootComponent>();
    if (!holder || !loot || IsGenerated(entity, holder)) return;
    // Needed when InitializeLoot has not run for this entity: without a holder, LootComponent
    // would report no storage to the panel.
    if (!loot->StorageHandler) loot->StorageHandler = holder;
    const StoragePtr storage = holder->Storage();
    const StoragePtr counters = DroppedItemsStorage();
    for (const BalancePtr& row : Generate(loot->LootGenerations())) {
        // Read again for each row, since earlier turns of this loop may have raised the count.
        // With a limit of 2 and a count of 1, an item drawn twice is placed once: the second turn
        // finds 2 and skips it.
        const std::int32_t count = GetGeneratedCount(*row);
        if (row->Limit != -1 && count >= row->Limit) continue;
        auto unit = Game::Inventory::ItemRecord::Builder::CreateDamagedRecord(row->Item, 1, row->Durability);
        if (!unit || unit->Id() < 0) {
            Engine::Debug::LogWarning("[LootSystem] No item named " + row->Item + ": nothing generated", this);
            continue;
        }
        // The unit and its count belong together: a failed counter write takes the unit back.
        Game::Inventory::StorageTransaction::Run("GenerateLoot " + row->Item, [&] {
            // Add hands back what did not fit, so a result means the unit was not placed.
            // Returning here leaves the counter untouched as well.
            if (storage->Add(unit)) {
                Engine::Debug::LogWarning("[LootSystem] The container is full: " + row->Item + " not generated", this);
                return;
            }
            // Only limited rows are counted; a row with limit -1 leaves no trace in the counters.
            // The counter gets its own copy, because the unit itself now belongs to the container.
            if (row->Limit > 0 && counters && counters->AddStacking(unit->Copy()))
                throw Game::Inventory::StorageTransaction::Abort("the loot counter was not written");
        });
    }
}

std::vector<LootSystem::BalancePtr> LootSystem::Generate(std::int32_t count) {
    const std::int32_t level = PlayerLevel();
    std::vector<BalancePtr> candidates;
    // Used-up rows are left out before the draw so that they do not take up draws: with a limit of
    // 3, a count of 2 still qualifies and a count of 3 does not. A limit of 0 never qualifies.
    for (const BalancePtr& row : _lootBalance)
        if (row && row->MinLevel <= level && (row->Limit == -1 || row->Limit > GetGeneratedCount(*row)))
            candidates.push_back(row);
    std::vector<BalancePtr> drawn;
    // Empty picks are skipped, so the result can be shorter than the count asked for.
    for (const BalancePtr& pick : Extensions::Selection::SelectionExtension::SelectByWeight(candidates, count))
        if (pick) drawn.push_back(pick);
    return drawn;
}

// Counts by item name, so loot rows for the same item share one count, each held against its own
// limit. Without a counter storage the answer is 0 and limits do not bind. The sum runs in 64 bits
// and is capped, since several large stacks could overflow 32 bits.
std::int32_t LootSystem::GetGeneratedCount(const LootboxBalance& balance) const {
    const StoragePtr counters = DroppedItemsStorage();
    if (!counters) return 0;
    std::int64_t sum = 0;
    for (const ItemRecordPtr& row : counters->AllRecords())
        if (row->Name() == balance.Item) sum += row->Count();
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

void LootSystem::DecreaseGeneratedCount(const std::string& itemName, std::int32_t count) {
    const StoragePtr counters = DroppedItemsStorage();
    if (!counters) return;
    const ItemRecordPtr row =
        counters->FilteredRecord([&](const Game::Inventory::ItemRecord& r) { return r.Name() == itemName; });
    if (!row) return;
    const std::int64_t left = static_cast<std::int64_t>(row->Count()) - count;
    // A counter of 5 lowered by 2 is rewritten as 3; one of 2 lowered by 2 or more is deleted, so
    // no row with a zero or negative count stays behind.
    if (left < 1) {
        counters->Delete(row);
        return;
    }
    auto updated = row->Copy();
    updated->SetCount(static_cast<std::int32_t>(left));
    counters->UpdateRecord(updated);
}

void LootSystem::RestoreLootItem(const ItemRecordPtr& record) {
    // An item without a counter row, such as one that was never limited, changes nothing here.
    if (record && record->Count() > 0) DecreaseGeneratedCount(record->Name(), record->Count());
}

bool LootSystem::IsGenerated(GameEntity* /*entity*/, StorageHandlerComponent* storageHandler) {
    // The slot count is the only sign of an earlier filling: items that came in another way also
    // prevent a draw, and an emptied storage counts as not generated.
    return storageHandler && storageHandler->Storage()->SlotsCount() > 0;
}

bool LootSystem::TakeAll(const StoragePtr& sourceStorage) {
    const StoragePtr inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!sourceStorage || !inventory) return false;
    const bool moved =
        Game::Inventory::ItemStorageTransfer::MoveAll(*sourceStorage, sourceStorage->AllRecords(), *inventory, true);
    // Called even after a partial move; what stays behind keeps the slot count above 0 and the
    // container in place.
    TryDespawn(sourceStorage);
    return moved;
}

void LootSystem::TryDespawn(const StoragePtr& sourceStorage) {
    if (!sourceStorage || !_lootComponents || sourceStorage->SlotsCount() > 0) return;
    for (LootComponent* loot : _lootComponents->Collection().ToVector()) {
        auto* entity = loot ? loot->Entity() : nullptr;
        // Compared by storage object, not by entity, and without stopping at the first match:
        // every container that shows this storage is marked.
        if (!Engine::Exists(entity) || loot->Storage() != sourceStorage) continue;
        // Both TakeAll and the deletion handler can get here for the same container, so an
        // existing mark is respected.
        if (!entity->Get<Components::DestroyComponent>()) entity->CreateAndAdd<Components::DestroyComponent>();
    }
}

LootSystem::StoragePtr LootSystem::PlayerStorage() {
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    return registry ? registry->GetStorage(ItemStorage::InventoryHandlerId) : nullptr;
}

LootSystem::StoragePtr LootSystem::DroppedItemsStorage() {
    auto* registry = Game::Inventory::ItemStorageController::Instance();
    auto* model = registry ? registry->Model() : nullptr;
    // Created on first use, so even a mere count query can bring the counter storage into being.
    return model ? model->GetOrCreateStorage(ItemStorage::DroppedItemsHandlerId, INT32_MAX) : nullptr;
}

// Prefers the player seen at creation, then the global instance, and reads the level from its
// controller or, failing that, from the component on its object. If none is found the level is 0,
// which leaves only rows with a MinLevel of 0 or less in the draw.
std::int32_t LootSystem::PlayerLevel() const {
    auto* player = player_.Get();
    if (!player) player = Game::Player::PlayerObject::Instance();
    auto* level = player ? player->LevelController.Get() : nullptr;
    if (!level && player) level = player->GetComponent<Game::Player::PlayerLevelManager>();
    return level ? level->Level() : 0;
}

}  // namespace Game::Core::Development::Systems
