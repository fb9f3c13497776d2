/*
 * Runs an extractor as a cycle between two one-slot storages. ItemMoved fills the source,
 * CreateCraftProcess turns the stack into a timed process, CheckCraftComplete converts elapsed
 * time into finished units, and CompleteCraft exchanges resource for product before the cycle
 * starts again with what is left. Progress is booked only when CheckCraftComplete is called, so
 * time that passed in between is caught up in one step. The process is held in the base module's
 * Data(), and the storages are found by handler id, so both depend on the entity having a non-zero
 * id.
 */
#include "Game/Core/CraftSystem/Workbenches/Extractor/AdvancedWorkbenchModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/Extractor/ExtractorUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Modules/GameInteractables/IStorageHandler.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/log/Debug.h"

namespace Game::Craft::Workbenches {

using Game::DataBase::Classes::ItemRecord;
using Game::Interaction::GameInteractables::IStorageHandler;
using Game::Inventory::StorageTransaction;

// Zero means that the entity has no identity yet; the storage getters then return null, which
// their callers have to check.
std::int32_t AdvancedWorkbenchModule::EntityId() const {
    auto* id = GameIdentifier();
    return id ? id->HandlerId() : 0;
}

const AdvancedWorkbenchModule::StoragePtr& AdvancedWorkbenchModule::SourceStorage() {
    if (!sourceStorage_ && EntityId() != 0) sourceStorage_ = IStorageHandler::RegisteredOrNew(EntityId(), SlotLimit);
    return sourceStorage_;
}

const AdvancedWorkbenchModule::StoragePtr& AdvancedWorkbenchModule::TargetStorage() {
    if (targetStorage_ || EntityId() == 0) return targetStorage_;
    // Stored rows use id + 1: it stays, but no entity may be given it.
    const std::int32_t key = EntityId() + 1;
    auto* systems = Patterns::ECS::SystemsManager::Instance();
    // The key is reserved before the storage is made. An entity with id 40 keeps its source under
    // 40 and its target under 41, and an entity later given 41 would share that target. Without
    // the system the storage is still made, just with no reservation.
    if (auto* ids = systems ? systems->GetSystem<Game::Core::Development::Systems::GameIdentifierSystem>() : nullptr)
        ids->Reserve(key);
    targetStorage_ = IStorageHandler::RegisteredOrNew(key, SlotLimit);
    return targetStorage_;
}

Game::Craft::CraftController* AdvancedWorkbenchModule::CraftController() {
    return Game::Craft::CraftController::Instance();
}

std::int32_t AdvancedWorkbenchModule::ResourceId() {
    auto* component = Component();
    const auto recipes = Game::Craft::CraftController::GetAvailableRecipes(component ? component->WorkbenchType() : 0);
    if (!recipes || recipes->empty()) return 0;
    IngredientPtr first = FirstIngredient(recipes->front());
    return first ? first->ResourceId : 0;
}

std::string AdvancedWorkbenchModule::DefaultIconName() const {
    // ResourceId reads the bench's component and the design rows; it changes nothing.
    const std::int32_t resource = const_cast<AdvancedWorkbenchModule*>(this)->ResourceId();
    // The record of one item is built only to read its name and is dropped at once.
    return resource != 0 ? Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(resource, 1)->Name()
                         : std::string();
}

std::vector<std::string> AdvancedWorkbenchModule::RequiredItems() const {
    std::string name = DefaultIconName();
    if (name.empty()) return {};
    return {std::move(name)};
}

AdvancedWorkbenchModule::IngredientPtr AdvancedWorkbenchModule::FirstIngredient(const PivotPtr& pivot) {
    const auto rows = Game::Craft::CraftController::GetCraftRecords(pivot);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

AdvancedWorkbenchModule::PivotPtr AdvancedWorkbenchModule::GetSourcePivot(const ItemRecordPtr& record) {
    if (!record) return nullptr;
    auto* component = Component();
    // Type 0 is the hand recipes: a bench without its design row has none of its own.
    if (!component || component->WorkbenchType() == 0) return nullptr;
    const auto recipes = Game::Craft::CraftController::GetAvailableRecipes(component->WorkbenchType());
    if (!recipes) return nullptr;
    for (const PivotPtr& pivot : *recipes) {
        const auto rows = Game::Craft::CraftController::GetCraftRecords(pivot);
        // The source has a single slot, so a recipe with several ingredients could never be
        // supplied; it is logged and the search goes on with the next one.
        if (!rows || rows->size() != 1) {
            Engine::Debug::LogException(std::runtime_error("Balance Error"), this);
            continue;
        }
        // The first match wins: if two recipes of this type use the same resource, the later one
        // is never chosen.
        if (rows->front()->ResourceId == record->Id()) return pivot;
    }
    return nullptr;
}

AdvancedWorkbenchModule::ItemRecordPtr AdvancedWorkbenchModule::FirstSource() {
    const StoragePtr& source = SourceStorage();
    if (!source) return nullptr;
    const auto records = source->AllRecords();
    return records.empty() ? nullptr : records.front();
}

void AdvancedWorkbenchModule::ItemMoved(Game::Inventory::ItemStorage& source, const ItemRecordPtr& record) {
    const StoragePtr& target = SourceStorage();
    if (!target || !record) {
        Engine::Debug::LogWarning("[AdvancedWorkbenchModule] The extractor has no id yet: nothing is moved", this);
        return;
    }
    // This only logs. The move is still tried, since a taken slot may hold the same item or be
    // exchanged.
    if (!target->HasEmptySlot()) Engine::Debug::Log("No Empty Space", this);
    source.Move(record, *target, 0, true);
    CreateCraftProcess();
}

// The arguments are passed by value so that missing ones can be filled in here, each derived from
// the one before it.
void AdvancedWorkbenchModule::CreateCraftProcess(ItemRecordPtr item, PivotPtr pivot, IngredientPtr record) {
    if (!item) item = FirstSource();
    if (!item || item->Count() == 0) return;
    if (!pivot) pivot = GetSourcePivot(item);
    if (!pivot) return;
    if (!record) record = FirstIngredient(pivot);
    if (!record) return;
    // Whole units only: 17 items at 5 per unit give 3, and the other 2 stay in the stack. A
    // ResourceCount of zero gives 0 units instead of a division by zero.
    const std::int32_t multiplier = record->ResourceCount > 0 ? item->Count() / record->ResourceCount : 0;
    if (multiplier < 1) {
        // Less than one unit: a process of length 0 would never hand anything over.
        Engine::Debug::Log("[AdvancedWorkbenchModule] " + std::to_string(item->Count()) + " of " + item->Name() +
                               " is less than one unit: no process",
                           this);
        if (Data()) ResetData();
        return;
    }
    SetData(Game::Craft::CraftController::CreateCraftingProcessData(EntityId(), multiplier, {pivot}));
}

void AdvancedWorkbenchModule::CheckCraftComplete() {
    const ProcessPtr data = Data();
    if (!data || !data->IsInitialized() || data->Multiplier < 1) return;
    // Brings the process up to date first, because PastTime is read from it below.
    CraftModel::UpdateProcess(*data);
    const double total = data->TotalTime().TotalSeconds();
    const double unit = total / data->Multiplier;
    const double past = data->PastTime.TotalSeconds();
    // Strictly greater: at exactly one unit time nothing is handed over yet.
    if (!(past > unit)) return;
    // With 4 units in 40 seconds a unit takes 10, so 27 seconds past give 2 units. After 95
    // seconds the time is capped at 40, giving 4 and never more than the multiplier.
    const auto units = static_cast<std::int32_t>(std::floor(std::min(past, total) / unit));
    CompleteCraft(units);
    // CompleteCraft has normally dropped the old process by now, so this starts one for the
    // remaining stack. After a hand-over that failed, the stack is unchanged and gets a new
    // process, so the exchange is tried again later.
    CreateCraftProcess();
}

void AdvancedWorkbenchModule::CompleteCraft(std::int32_t multi) {
    const ItemRecordPtr discardRecord = FirstSource();
    if (!discardRecord) {
        Engine::Debug::LogError("discardRecord == null ", this);
        ResetData();
        return;
    }
    const PivotPtr pivot = GetSourcePivot(discardRecord);
    if (!pivot) {
        Engine::Debug::LogError("CompleteCraft Pivot Not Found (Resource " + discardRecord->Name() + ")", this);
        return;
    }
    const IngredientPtr ingredient = FirstIngredient(pivot);
    const StoragePtr& target = TargetStorage();
    // Only what the source still covers: no product from resources that are gone.
    const std::int32_t covered =
        ingredient && ingredient->ResourceCount > 0 ? discardRecord->Count() / ingredient->ResourceCount : 0;
    // With 3 units due but 12 items left at 5 per unit, the stack covers 2, so 2 are made.
    const std::int32_t units = std::min(multi, covered);
    if (units > 0 && target) {
        auto product = ItemRecord::Builder::CreateRecord(pivot->ResultId, units * pivot->ResultCount);
        const std::int32_t spent = units * ingredient->ResourceCount;
        // Cannot be null here, because discardRecord was found in this same storage.
        const StoragePtr source = SourceStorage();
        // CanAdd turns away a full target before a transaction is opened. Inside it, a remainder
        // from Add or a shortfall from Discard throws Abort, so the product is not kept without
        // the resource being paid for.
        const bool moved = target->CanAdd(product) && StorageTransaction::Run("extractor hand-over", [&] {
                               if (target->Add(product)) throw StorageTransaction::Abort("the product did not fit");
                               if (source->Discard(discardRecord, spent) != 0)
                                   throw StorageTransaction::Abort("the resource is short");
                           });
        if (!moved) Engine::Debug::LogError("cant complete craft", this);
    }
    // Reached after a failed exchange too; only the missing recipe above leaves the process in
    // place.
    ResetData();
}

void AdvancedWorkbenchModule::ResetData() {
    Engine::Debug::Log("Reset Data", this);
    // The row is deleted while Data() still points to the process; after SetData(nullptr) there
    // would be nothing left to name it.
    if (Data()) Game::Craft::CraftController::DeleteData(Data());
    SetData(nullptr);
}

bool AdvancedWorkbenchModule::ShouldResetCraft() {
    const StoragePtr& source = SourceStorage();
    // A source that does not exist yet counts as empty.
    return Data() && Data()->IsInitialized() && (!source || source->SlotsCount() == 0);
}

bool AdvancedWorkbenchModule::IsReceiverActive() const {
    Engine::Debug::LogError("[AdvancedWorkbenchModule] IsReceiverActive is not supported", this);
    return false;
}

void AdvancedWorkbenchModule::OpenWorkbench() {
    if (auto* ui = Game::UI::GameUIManager::Instance()) {
        if (auto* canvas = ui->SetActiveController<Game::UI::PlayerCanvasUIController>())
            if (auto* menu = canvas->SetActiveController<Game::UI::InventoryMenuUIController>())
                menu->SetActiveController<Game::UI::ExtractorUIController>();
    } else {
        Engine::Debug::LogWarning("[AdvancedWorkbenchModule] No game screens: the extractor screen stays closed", this);
    }
    // The stored process is loaded before the bench is selected, because the panel reads Data()
    // when it draws the result icon and when it decides whether to reset the process.
    Load();
    if (auto* controller = WorkbenchController::Instance())
        controller->SetAdvancedWorkbench(this);
    else
        Engine::Debug::LogError("[AdvancedWorkbenchModule] No WorkbenchController: the extractor is not opened", this);
    // Hands over the units that were finished while nobody had the bench open.
    CheckCraftComplete();
}

void AdvancedWorkbenchModule::DisableWorkbench() {
    // Deselects only if this bench is still the selected one; otherwise closing it would clear the
    // selection of another extractor.
    if (auto* controller = WorkbenchController::Instance(); controller && controller->ActiveExtractor() == this)
        controller->SetAdvancedWorkbench(nullptr);
}

void AdvancedWorkbenchModule::OnStart() { SourceStorage(); }

}  // namespace Game::Craft::Workbenches
