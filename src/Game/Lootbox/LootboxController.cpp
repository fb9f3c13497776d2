/*
 * Runs the opening of a box from showing it to collecting the result. Initialize stores the box
 * record and its storage and fills the roulette, Begin swaps one box unit for the drawn result in
 * the inbox, and Finish moves that result on to the storage the player chose. Begin works on
 * CurrentStorage, so Initialize or SetCurrentStorage must have named the storage when the box does
 * not lie in the inventory. Both storage changes run inside StorageTransaction::Run, where a
 * thrown Abort gives up the whole step.
 */
#include "Game/Lootbox/LootboxController.h"

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/BalanceDataService.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Lootbox/Data/Lootbox.h"
#include "Game/Lootbox/Data/LootboxEntity.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/OpenPackUIController.h"
#include "Game/UI/ShopCanvasUIController.h"
#include "engine/log/Debug.h"

namespace Game {

using Game::Constants::BalanceConverter;
using Game::Constants::ItemTypes;
using Game::Inventory::ItemRecord;
using Game::Inventory::StorageTransaction;
using Builder = Game::DataBase::Classes::ItemRecord::Builder;

namespace {
std::shared_ptr<Game::Inventory::ItemStorage> Inbox() {
    auto* inbox = InboxStorageController::Instance();
    return inbox ? inbox->InboxStorage() : nullptr;
}
}  // namespace

Engine::Event<>& LootboxController::OnBeginRoll() {
    static Engine::Event<> event;
    return event;
}

Engine::Event<const LootboxController::ItemRecordPtr&>& LootboxController::OnRecordChanged() {
    static Engine::Event<const ItemRecordPtr&> event;
    return event;
}

void LootboxController::Inject() { instance_ = this; }

LootboxController::StoragePtr LootboxController::CurrentStorage() const {
    return _currentStorage ? _currentStorage : Game::Inventory::PlayerStorageManager::InventoryStorage();
}

// Each screen activates the next one down, so a missing level leaves all the later pointers null
// and ends in the single warning.
Game::UI::OpenPackUIController* LootboxController::ShowRoulette() {
    auto* screens = Game::UI::GameUIManager::Instance();
    auto* shop = screens ? screens->SetActiveController<Game::UI::ShopCanvasUIController>(true) : nullptr;
    auto* panels = shop ? shop->SetActiveController<Architecture::Core::View::UIControllerParent>(true) : nullptr;
    auto* roulette = panels ? panels->SetActiveController<Game::UI::OpenPackUIController>(true) : nullptr;
    if (!roulette) Engine::Debug::LogWarning("[LootboxController] No roulette screen in the scene", this);
    return roulette;
}

Game::UI::OpenPackUIController* LootboxController::uiController() {
    if (auto* kept = _uiController.Get()) return kept;
    _uiController = ShowRoulette();
    return _uiController.Get();
}

// Walks the screens even when a roulette is already kept, because the walk is what makes it the
// active panel. A failed walk leaves the kept reference as it was.
void LootboxController::OpenUI() {
    if (auto* roulette = ShowRoulette()) _uiController = roulette;
}

// The record and storage are set before any screen is touched, and OnInitialize is raised even
// when no roulette was found. A null record shows a count of 0 and null contents.
void LootboxController::Initialize(ItemRecordPtr inventoryRecord, StoragePtr storage) {
    ActiveRecord = std::move(inventoryRecord);
    _currentStorage = std::move(storage);
    OpenUI();
    if (auto* roulette = uiController()) {
        roulette->SetActive(true);
        roulette->SetCount(ActiveRecord ? ActiveRecord->Count() : 0);
        roulette->Initialize(GetBalance(ActiveRecord));
    }
    OnInitialize.Raise(ActiveRecord);
}

std::shared_ptr<ILootbox> LootboxController::GetBalance(const ItemRecordPtr& inventoryRecord) const {
    if (!inventoryRecord) return nullptr;
    const std::int32_t id = inventoryRecord->Id();
    std::shared_ptr<ILootbox> box;
    if (BalanceConverter::ToItemType(id) == ItemTypes::LootBox) {
        if (auto design = Game::DataBase::DataBaseManager::BalanceDataService())
            box = design->GetUltimateRecord<Lootbox>(id, [id](const Lootbox& b) { return b.Id() == id; });
    } else if (const LootboxModel* model = Model()) {
        box = model->GetEntity(id);
    }
    if (!box) return nullptr;
    // Only results that are items can be granted.
    auto checked = std::make_shared<LootboxEntity>();
    checked->SetId(box->Id());
    checked->SetName(box->Name());
    // The usable results go into a new entity, so the box held by the model, which later calls
    // share, keeps its full list.
    for (const auto& result : box->Results()) {
        if (result && BalanceConverter::ToName(result->ResultId()))
            checked->AddResult(result);
        else
            Engine::Debug::LogWarning("[LootboxController] The box " + std::to_string(id) + " lists the result " +
                                          std::to_string(result ? result->ResultId() : 0) +
                                          ", which is no item: left out",
                                      this);
    }
    // A box with nothing to grant is reported as null, the same answer as for an unknown box, so
    // callers have one case to test.
    return checked->Results().empty() ? nullptr : checked;
}

bool LootboxController::Begin(const ItemRecordPtr& rec, const ItemRecordPtr& result) {
    const StoragePtr storage = CurrentStorage();
    const StoragePtr inbox = Inbox();
    if (!rec || !result || !storage || !inbox) {
        Engine::Debug::LogError("[LootboxController] Begin without a box, a result, its storage or the inbox", this);
        return false;
    }
    // The supply stays null when there is no equip controller or no supply for the result; the
    // roll then grants the result alone.
    ItemRecordPtr supply;
    if (auto* equip = Game::Character::EquipSystem::EquipController::Instance())
        if (auto design = equip->CreateSupply(result)) supply = Builder::CreateRecord(design->Id(), SupplyCount);
    // The slot is cleared on a copy, so the caller's drawn record stays unchanged.
    ItemRecordPtr granted = result->Copy();
    granted->SetSlotId(std::nullopt);
    // Discard returns the units it could not take and Add the part that did not fit. Even a
    // partial leftover aborts, so a box is never spent on half a result.
    return StorageTransaction::Run("Lootbox Begin", [&] {
        if (storage->Discard(rec, 1) > 0) throw StorageTransaction::Abort("the box unit was not taken");
        if (inbox->Add(granted)) throw StorageTransaction::Abort("the inbox did not take the result");
        if (supply && inbox->Add(supply)) throw StorageTransaction::Abort("the inbox did not take the supply");
    });
}

void LootboxController::Finish(const ItemRecordPtr& record, const StoragePtr& itemStorage) {
    const StoragePtr inbox = Inbox();
    // Equal handler ids mean the player collects into the inbox itself, where Begin already put
    // the result, so nothing has to move.
    if (record && inbox && itemStorage && itemStorage->HandlerId() != inbox->HandlerId()) {
        // The result waits in the inbox since the roll: move what the storage takes.
        ItemRecordPtr moving = record->Copy();
        moving->SetSlotId(std::nullopt);
        const std::int32_t id = record->Id();
        StorageTransaction::Run("Lootbox Finish", [&] {
            const ItemRecordPtr rest = itemStorage->Add(moving);
            // With a result of 5 units and a rest of 2, moved is 3: three units are then taken
            // from the inbox and two stay there.
            const std::int32_t moved = moving->Count() - (rest ? rest->Count() : 0);
            if (moved <= 0) return;
            // Begin added a copy to the inbox, so the waiting result is looked up by item id and
            // not by the record passed in.
            const ItemRecordPtr waiting = inbox->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
            if (!waiting || inbox->Discard(waiting, moved) > 0)
                throw StorageTransaction::Abort("the result is no longer in the inbox");
        });
    }
    // Raised whether or not anything moved, and with the box record, not the collected result, so
    // that listeners can show the remaining count.
    OnRecordChanged().Raise(ActiveRecord);
}

std::int32_t LootboxController::CanOpen(std::int32_t itemId) const {
    const ItemRecordPtr record = GetLootbox(itemId);
    return record ? record->Count() : 0;
}

// Searches the inbox alone, so a box lying only in the inventory gives null here and 0 from
// CanOpen.
LootboxController::ItemRecordPtr LootboxController::GetLootbox(std::int32_t itemId) const {
    const StoragePtr inbox = Inbox();
    return inbox ? inbox->FilteredRecord([itemId](const ItemRecord& r) { return r.Id() == itemId; }) : nullptr;
}

}  // namespace Game
