/*
 * Turns entities with an AssembleComponent into working assembly sites. InitEntity fills the
 * component from the balance row and attaches a storage and an interaction option; the option
 * opens the panel through TryOpenUI. Resources move between a source storage and the site's own
 * storage: the two collect methods work out what is missing and hand it to Deliver, while
 * ReturnItems empties the site back into the inventory. What a site still needs is counted from
 * its storage on demand, with no separate progress value. Subscribe has to run before Initialize,
 * since it sets the registry that Initialize reads.
 */
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleController.h"

#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleInteractionComponent.h"
#include "Game/Core/BuildSystem/ConstructionAssemble/AssembleUIController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/DataBase/PrefabsManager.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Drop/DropManager.h"
#include "Game/Modules/GameInteractables/StorageHandlerComponent.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/Runtime.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem::ConstructionAssemble {

using Game::Interaction::GameInteractables::StorageHandlerComponent;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::StorageTransaction;
using Patterns::ECS::GameEntity;

namespace {

constexpr const char* kPrefix = "[AssembleController] ";

AssembleComponent* SiteOf(GameEntity* entity) {
    return Engine::Exists(entity) ? entity->Get<AssembleComponent>() : nullptr;
}

}  // namespace

void AssembleController::InitEntity(GameEntity* entity) {
    auto* component = SiteOf(entity);
    auto* balanceId = component ? entity->Get<Game::Core::Development::Components::BalanceIdComponent>() : nullptr;
    auto* model = Model();
    if (!balanceId || !model) return;
    const std::string& name = balanceId->BalanceId();
    const std::int32_t sourceId = Upgrade::UpgradeModel::GetSourceItemId(name);
    if (sourceId < 0) {
        // The insertion reports whether the name is new, so a balance name without an item is
        // warned about once, however many such entities appear.
        if (warnedNames_.insert(name).second)
            Engine::Debug::LogWarning(std::string(kPrefix) + "No item named " + name + ": the site cannot be assembled",
                                      entity);
        return;
    }
    const auto row = model->GetUpgradeBalance(sourceId);
    if (!row) return;
    component->SourceId = row->SourceObjectId;
    component->TargetId = row->TargetObjectId;
    component->RecipeId = row->RecepieId;
    // GetRecords reads the recipe id from the component, so this has to follow the assignment
    // above.
    component->RequiredItems = GetRecords(*component);
    entity->GetOrCreate<StorageHandlerComponent>();
    // An entity can pass through here again, so an existing option is reused and gets its action
    // set anew instead of a second component being added.
    auto* option = entity->Owner()->GetComponent<AssembleInteractionComponent>();
    if (!option) option = entity->Owner()->AddComponent<AssembleInteractionComponent>();
    // The stored action can outlive this controller, so it holds a Ref and does nothing once that
    // resolves to null.
    Engine::Ref<AssembleController> self(this);
    option->SetAction(entity, [self](GameEntity* target) {
        if (auto* controller = self.Get()) controller->TryOpenUI(target);
    });
}

std::vector<AssembleComponent::CraftRecordPtr> AssembleController::GetRecords(const AssembleComponent& component) {
    return Game::Craft::CraftController::GetCraftRecords(component.RecipeId).value_or(Game::Craft::CraftRecords{});
}

void AssembleController::TryOpenUI(GameEntity* entity) {
    auto* component = SiteOf(entity);
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* canvas = screens ? screens->SetActiveController<Game::UI::PlayerCanvasUIController>(true) : nullptr;
    auto* menu = canvas ? canvas->SetActiveController<Game::UI::InventoryMenuUIController>(true) : nullptr;
    auto* panel = menu ? menu->SetActiveController<AssembleUIController>(true) : nullptr;
    if (panel && component) panel->Initialize(component);
}

// An item may be spread over several stacks, so counts are summed: stacks of 20, 20 and 5 give 45.
std::int32_t AssembleController::GetItemTotalCount(std::int32_t id, const Game::Inventory::ItemStorage& storage) {
    std::int32_t total = 0;
    for (const auto& record : storage.AllRecords())
        if (record->Id() == id) total += record->Count();
    return total;
}

AssembleController::StoragePtr AssembleController::SiteStorage(AssembleComponent* component) {
    auto* entity = Engine::Exists(component) ? component->Entity() : nullptr;
    auto* holder = entity ? entity->GetOrCreate<StorageHandlerComponent>() : nullptr;
    return holder ? holder->Storage() : nullptr;
}

bool AssembleController::CanAssemble(AssembleComponent* component) {
    const auto site = SiteStorage(component);
    if (!site) return false;
    for (const auto& row : component->RequiredItems)
        if (GetItemTotalCount(row->ResourceId, *site) < row->ResourceCount) return false;
    return true;
}

// Nothing is consumed or built here: the check guards the event, and the target id it carries is
// what subscribers get to work with.
void AssembleController::TryAssemble(AssembleComponent* component) {
    if (!CanAssemble(component)) return;
    if (auto* bus = Game::Core::Development::Systems::RootEventManager())
        bus->PushEvent(ConstructionAssembled(component->TargetId));
}

void AssembleController::Spill(const std::vector<ItemRecordPtr>& records) {
    if (records.empty()) return;
    auto* drops = Game::Drop::DropManager::Instance();
    if (!drops) {
        for (const auto& record : records)
            Engine::Debug::LogError(std::string(kPrefix) + "Item Loosed " + record->ToString());
        return;
    }
    Engine::Vector3 at;
    if (auto* player = Game::Player::PlayerObject::Instance()) at = player->Owner()->GetTransform().Position();
    for (const auto& record : records) record->SetSlotId(std::nullopt);
    drops->ProcessExtraDrop(at, records);
}

// Moves up to the missing amount and returns how many units the site kept. Example with 10
// missing: the source gives 7, so Discard returns 3 and moved is 7; the site refuses 2, moved
// drops to 5, and those 2 go back to the source, or into the spill list where it has no room.
std::int32_t AssembleController::Deliver(const ItemRecordPtr& record, std::int32_t missing, const StoragePtr& source,
                                         const StoragePtr& site) {
    std::int32_t moved = 0;
    std::vector<ItemRecordPtr> spill;
    const bool done = StorageTransaction::Run("assembly delivery", [&] {
        moved = missing - source->Discard(record, missing);
        if (moved <= 0) return;
        // The copy is made after the discard, so its count is set explicitly rather than taken
        // from what is left of the record.
        auto delivery = record->Copy();
        delivery->SetCount(moved);
        delivery->SetSlotId(std::nullopt);
        auto rest = site->Add(delivery);
        if (!rest || rest->Count() <= 0) return;
        moved -= rest->Count();
        rest->SetSlotId(std::nullopt);
        if (auto back = source->AddStacking(rest); back && back->Count() > 0) spill.push_back(back);
    });
    // Spilling waits until the transaction has succeeded: items dropped inside it could remain in
    // the world after a rollback, beside the restored originals.
    if (!done) return 0;
    Spill(spill);
    return moved;
}

void AssembleController::CollectResourcesFromPlayer(AssembleComponent* component) {
    const auto site = SiteStorage(component);
    const auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!site || !inventory) return;
    for (const auto& row : GetRecords(*component)) {
        // What the site already holds is subtracted: 20 required with 12 delivered asks for 8, and
        // a filled row is skipped.
        const std::int32_t missing = row->ResourceCount - GetItemTotalCount(row->ResourceId, *site);
        if (missing <= 0) continue;
        const auto record =
            inventory->FilteredRecord([&](const Game::Inventory::ItemRecord& r) { return r.Id() == row->ResourceId; });
        if (!record) continue;
        Deliver(record, missing, inventory, site);
    }
}

void AssembleController::CollectResource(AssembleComponent* component, const ItemRecordPtr& item,
                                         const StoragePtr& sourceStorage) {
    if (!component || !item) return;
    const auto required = std::find_if(component->RequiredItems.begin(), component->RequiredItems.end(),
                                       [&](const auto& row) { return row && row->ResourceId == item->Id(); });
    if (required == component->RequiredItems.end()) {
        Engine::Debug::Log(NotRequired, this);
        return;
    }
    const auto site = SiteStorage(component);
    // With source and site being the same storage, items would be taken out and put straight back,
    // so that case ends here.
    if (!site || !sourceStorage || sourceStorage == site) return;
    const std::int32_t missing = (*required)->ResourceCount - GetItemTotalCount(item->Id(), *site);
    if (missing < 1) return;
    const auto record =
        sourceStorage->FilteredRecord([&](const Game::Inventory::ItemRecord& r) { return r.Id() == item->Id(); });
    if (!record) return;
    Deliver(record, missing, sourceStorage, site);
}

void AssembleController::ReturnItems(AssembleComponent* component) {
    const auto site = SiteStorage(component);
    const auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!site || !inventory) return;
    std::vector<ItemRecordPtr> spill;
    const bool done = StorageTransaction::Run("assembly return", [&] {
        std::vector<ItemRecordPtr> items;
        // Copies are taken before the storage is deleted, as the inventory needs records that do
        // not depend on it.
        for (const auto& record : site->AllRecords()) {
            auto copy = record->Copy();
            copy->SetSlotId(std::nullopt);
            items.push_back(copy);
        }
        // Adding the copies while the originals are still in the site would double the items, so a
        // failed deletion aborts the whole return.
        if (!site->DeleteStorage()) throw StorageTransaction::Abort("the site storage was not emptied");
        for (auto& rest : inventory->AddStacking(items)) spill.push_back(rest);
    });
    if (done) Spill(spill);
}

void AssembleController::Assemble(AssembleComponent* component) {
    if (!component) return;
    const auto name = Game::Constants::BalanceConverter::ToName(component->TargetId);
    if (auto* prefabs = PrefabsManager::Instance(); prefabs && name) prefabs->GetPrefab(*name);
}

void AssembleController::Subscribe() {
    entities_ = Patterns::ECS::EntityManager::Instance();
    if (auto* registry = entities_.Get())
        entityAdded_ = registry->OnEntityAdded().Add(this, &AssembleController::InitEntity);
}

void AssembleController::Initialize() {
    auto* registry = entities_.Get();
    if (!registry) return;
    const auto listed = registry->Entities();
    // Recipe id 0 marks a site that has not been filled, so entities registered before Subscribe
    // are caught up here, and those already handled through the event are left alone.
    for (const auto& entity : listed)
        if (auto* site = SiteOf(entity.Get()); site && site->RecipeId == 0) InitEntity(entity.Get());
}

void AssembleController::Unsubscribe() {
    // The handler is removed from the registry it was added to, held since Subscribe, rather than
    // from whatever Instance returns by now.
    if (auto* registry = entities_.Get()) registry->OnEntityAdded().Remove(entityAdded_);
    entities_ = nullptr;
}

}  // namespace Game::BuildSystem::ConstructionAssemble
