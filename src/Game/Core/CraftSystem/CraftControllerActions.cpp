// The player's crafting actions of CraftController: start, cancel, accelerate, instant craft, take,
// the ingredient moves, and the handlers of the place, the completion and the slot load.
#include <algorithm>
#include <string>
#include <vector>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/Events/CraftCompleteEvent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Drop/DropManager.h"
#include "Game/Shop/ShopController.h"
#include "Game/Tips/TipsManager.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "Wrappers/Analytics/AnalyticsController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Craft {

using Game::DataBase::Classes::CraftRecord;
using Game::Inventory::ItemRecord;
using Game::Inventory::ItemRecordPtr;
using Game::Inventory::ItemStorage;
using Game::Inventory::PlayerStorageManager;
using Game::Inventory::StorageTransaction;

namespace {
const std::string kPrefix = "[CraftManager] ";
// Deeper recipe chains than this are taken as a loop in the design data.
constexpr int kMaxRecipeDepth = 8;

Architecture::EventManager::EventManager* RootBus() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

void Tip(const char* message) {
    if (auto* tips = Game::Tips::TipsManager::Instance()) tips->AddTip(message, 3.0f, 0);
}

Engine::Vector3 PlayerPosition() {
    if (Engine::Runtime::HasCurrent())
        if (auto* player = Engine::Runtime::Current().FindObjectOfType<Game::Player::PlayerObject>())
            return player->Owner()->GetTransform().Position();
    return {};
}

std::shared_ptr<Systems::Wallet::CurrencyWallet> Hard() {
    auto* wallets = Systems::Wallet::WalletsManager::Instance();
    return wallets ? wallets->GetWallet(Systems::Wallet::WalletsManager::HARD_PREFS_NAME) : nullptr;
}
}  // namespace

Engine::Event<std::int32_t>& CraftController::OnWorkbenchChanged() {
    static Engine::Event<std::int32_t> event;
    return event;
}

Engine::Event<const ItemRecordPtr&>& CraftController::OnItemTook() {
    static Engine::Event<const ItemRecordPtr&> event;
    return event;
}

// Walks from the workbench controller to the active bench and its identifier. A break at any link
// gives 0, the id that ProcessWorkbench also loads when no bench is selected, so 0 stands for
// crafting by hand.
std::int32_t CraftController::CurrentInstanceId() const {
    auto* controller = WorkbenchController.Get();
    auto* bench = controller ? controller->ActiveWorkbench() : nullptr;
    auto* id = bench ? bench->GameIdentifier() : nullptr;
    return id ? id->HandlerId() : 0;
}

void CraftController::OnCreate() { instance_ = this; }

void CraftController::Inject() {
    if (!WorkbenchController && Engine::Runtime::HasCurrent())
        WorkbenchController = Engine::Runtime::Current().FindObjectOfType<Workbenches::WorkbenchController>();
}

// Keeps the handle of each subscription, since Unsubscribe removes by handle. The completion event
// is static and can outlive this object, so a handler left in it would be called on a destroyed
// controller.
void CraftController::Subscribe() {
    load_ = Patterns::SaveSystems::SaveController::OnLoad().Add(this, &CraftController::ListenLoad);
    complete_ = CraftModel::OnCraftComplete().Add(this, &CraftController::ProcessCraftComplete);
    if (auto* controller = WorkbenchController.Get())
        workbench_ = controller->OnWorkbenchChanged.Add(this, &CraftController::ProcessWorkbench);
    else
        Engine::Debug::LogWarning(kPrefix + "No WorkbenchController: crafting stays by hand", this);
}

void CraftController::Unsubscribe() {
    Patterns::SaveSystems::SaveController::OnLoad().Remove(load_);
    CraftModel::OnCraftComplete().Remove(complete_);
    if (auto* controller = WorkbenchController.Get()) controller->OnWorkbenchChanged.Remove(workbench_);
}

// ---- ingredients

void CraftController::RemoveRecords(const std::optional<CraftRecords>& craftRecords, std::int32_t multiplier,
                                    bool isAdd) {
    if (!craftRecords) return;
    for (const auto& row : *craftRecords)
        if (row) RemoveRecord(*row, multiplier, isAdd);
}

// Moves one ingredient row out of the inventory, or back when isAdd is true, and returns how many
// units moved. RemoveThroughRecipeTree builds its account from that number, so a cancel returns
// what was taken and not what the recipe asked for.
std::int32_t CraftController::RemoveRecord(const CraftRecord& craftRecord, std::int32_t multiplier, bool isAdd) {
    auto inventory = PlayerStorageManager::InventoryStorage();
    if (!inventory) {
        Engine::Debug::LogError(kPrefix + "No inventory: item " + std::to_string(craftRecord.ResourceId) + " was not " +
                                (isAdd ? "refunded" : "removed"));
        return 0;
    }
    const std::int32_t count = multiplier * craftRecord.ResourceCount;
    const ItemRecordPtr existing =
        inventory->FilteredRecord([&](const ItemRecord& r) { return r.Id() == craftRecord.ResourceId; });
    if (!isAdd) {
        if (!existing) {
            Engine::Debug::Log(kPrefix + "Try to discard null");
            return 0;
        }
        // Discard answers with the part it could not take: asked for 6 with 2 left over, the
        // method returns 4.
        return count - inventory->Discard(existing, count, [](const ItemRecord& r) { return r.Count(); });
    }
    ItemRecordPtr refund;
    if (existing) {
        // The count is set on a copy, because setting it on the record found in the inventory
        // would change the player's own stack.
        refund = existing->Copy();
        refund->SetCount(count);
    } else {
        refund = ItemRecord::Builder::CreateRecord(craftRecord.ResourceId, count);
    }
    const ItemRecordPtr left = inventory->Add(refund);
    if (!left || left->Count() <= 0) return count;
    auto* drops = Game::Drop::DropManager::Instance();
    if (!drops) {
        Engine::Debug::LogError(kPrefix + "Discard : Item Loosed " + left->ToString());
        return count - left->Count();
    }
    Engine::Debug::LogWarning(kPrefix + "The refund did not fit; spilled next to the player: " + left->ToString());
    // The remainder leaves the inventory, so it must not carry a slot number into the world drop.
    left->SetSlotId(std::nullopt);
    drops->ProcessExtraDrop(PlayerPosition(), {left});
    return count;
}

// ---- actions

bool CraftController::PlaceHasProcess() const {
    const auto* model = Model();
    // The model is asked first, then the stored row, so a craft saved for this place but not held
    // by the model still counts. A finished craft that was not taken yet counts too, since the
    // test is IsInitialized and not the time left.
    if (model && model->Process() && model->Process()->IsInitialized()) return true;
    const auto stored = LoadData(CurrentInstanceId());
    return stored && stored->IsInitialized();
}

bool CraftController::RefusedWhileRunning(const char* what) const {
    if (!PlaceHasProcess()) return false;
    Engine::Debug::LogWarning(kPrefix + "A craft is running at place " + std::to_string(CurrentInstanceId()) + ": " +
                              what + " refused");
    return true;
}

// Checks first, then removes the ingredients and writes the process in one transaction, and only
// then hands the process to the model. The handlers that the model's routine calls thus find the
// ingredients already gone and the process already created.
void CraftController::TryStartCraft(const Game::Craft::CraftRuntimeData& craftData) {
    CraftModel* model = Model();
    if (!model) return;
    if (RefusedWhileRunning("start")) return;
    if (model->CanCraft(craftData) != CanCraftResult::Yes) return;
    const std::int32_t multiplier = model->CraftRuntimeData().Multiplier;
    ProcessPtr process;
    StorageTransaction::Run("TryStartCraft", [&] {
        RemoveRecords(craftData.Records, multiplier, false);
        process = CreateCraftingProcessData(CurrentInstanceId(), multiplier,
                                            craftData.SelectedRecipeId.value_or(CraftPivots{}));
        // The exception makes the transaction undo the removal above it; a plain return would keep
        // the ingredients removed with no craft to show for them.
        if (!process) throw StorageTransaction::Abort("the process was not written; nothing removed");
    });
    if (process) model->SetCraftingData(process);
}

// The records, multiplier and account are copied before DeleteData, since a successful delete
// leaves the process uninitialized and the refund still needs them. A process with an account is
// refunded from it, a timed one from its recipe rows times the multiplier.
void CraftController::CancelProcess(const ProcessPtr& process) {
    const auto records = process->Records();
    const std::int32_t multiplier = process->Multiplier;
    const auto taken = process->TakenByInstantCraft;
    DeleteData(process);
    if (process->IsInitialized()) return;  // the row stays: nothing is refunded twice
    process->TakenByInstantCraft.reset();
    if (!taken) {
        if (!IsInstantCraftRow(*process)) {
            RemoveRecords(records, multiplier, true);
            return;
        }
        // Stored before instant crafts kept their account: what was taken is unknown, and the recipe
        // may have been paid in coins, so nothing comes back.
        Engine::Debug::Log(kPrefix + "An instant craft stored without its account was cancelled: nothing refunded");
        return;
    }
    // An instant craft: what left the inventory comes back, and the coins; never the part they paid for.
    for (const auto& [id, count] : taken->Items) RemoveRecord(CraftRecord{0, id, count}, 1, true);
    // An instant craft whose payment failed has 0 coins in its account and ends here, after its
    // items.
    if (taken->Coins <= 0) return;
    if (auto wallet = Hard())
        wallet->AddCurrency(taken->Coins);
    else
        Engine::Debug::LogError(kPrefix + "No wallet: the " + std::to_string(taken->Coins) +
                                " coins of a cancelled instant craft were not returned");
}

// Tells an instant row from a timed one by comparing the stored time with the recipe's. With a
// recipe of 30 s, a row of 1 s and multiplier 1 is instant. With a recipe of exactly 1 s the two
// look alike and the row counts as timed, so its ingredients are refunded.
bool CraftController::IsInstantCraftRow(const CraftProcessData& process) {
    // An instant craft writes 1 s and multiplier 1; a timed one the recipe's own time.
    if (process.Multiplier != 1 || process.SingleCraftTime != 1.0f) return false;
    const auto pivots = process.CraftingPivots();
    return pivots && !pivots->empty() && pivots->front() && pivots->front()->Time != 1.0f;
}

void CraftController::CancelCraft() {
    CraftModel* model = Model();
    if (!model) return;
    if (const ProcessPtr process = model->Process(); process && process->IsInitialized()) CancelProcess(process);
    model->SetCraftingData(nullptr);
}

// The price is at least 1: no process, a time already past and less than one second left all come
// to 1. Otherwise it is the converted time plus 1. The fraction is cut, so 90.8 s is priced as 90
// s.
std::int32_t CraftController::CalculateAccelerationHardCost() const {
    const auto* model = Model();
    const ProcessPtr process = model ? model->Process() : nullptr;
    const double left = process ? process->TimeLeft.TotalSeconds() : 0.0;
    const auto seconds = static_cast<std::int32_t>(left);
    if (seconds <= 0) return 1;
    return Game::Constants::BalanceConverter::TimeToHardCurrency(seconds) + 1;
}

// Buys time off the end of the running craft. The model is not told: its routine reads the end
// time again on the next frame and completes the craft by itself once that time has passed.
void CraftController::AccelerateCraft() {
    CraftModel* model = Model();
    const ProcessPtr process = model ? model->Process() : nullptr;
    if (!process || !process->IsInitialized()) {
        Engine::Debug::LogWarning(kPrefix + "No craft to accelerate");
        return;
    }
    const std::int32_t price = CalculateAccelerationHardCost();
    auto wallet = Hard();
    if (!wallet || wallet->Currency() < price) {
        if (auto* shop = ShopController::Instance()) shop->OpenShopAdsSoft();
        return;
    }
    const auto earlier = Engine::TimeSpan::FromSeconds(Game::Constants::BalanceConverter::HardCurrencyToTime(price));
    process->SetEndTime(process->EndTime() - earlier);
    wallet->Spend(price);
    if (!SaveData(process))
        Engine::Debug::LogError(kPrefix + "The acceleration was not stored: " + process->ToString());
    if (auto* bus = RootBus())
        bus->PushEvent(Services::ConcreteServices::Analytics::CompleteAnalyticsEvent(
            "Craft", {Services::ConcreteServices::Analytics::AnalyticsParam("Acceleration", std::to_string(price))}));
}

// Takes the ingredients of an instant craft, and for a missing part the ingredients of the recipe
// that makes it. At the top level, needing 5 with 3 owned gives a lack of -2, so the maker's rows
// are taken with a count of 2 before the row itself is removed. What left the inventory is summed
// per item in taken.
void CraftController::RemoveThroughRecipeTree(const std::optional<CraftRecords>& records, std::int32_t count, int depth,
                                              CraftProcessData::Taken& taken) {
    if (!records) return;
    // Depths 0 to 8 run and 9 stops. Without the bound, a recipe that needs its own result would
    // recurse without end whenever the player lacks it.
    if (depth > kMaxRecipeDepth) {
        Engine::Debug::LogError(kPrefix + "The recipe chain is deeper than " + std::to_string(kMaxRecipeDepth) +
                                ": a loop in the recipes? Stopped");
        return;
    }
    const CraftModel* model = Model();
    for (const auto& row : *records) {
        if (!row) continue;
        const std::int32_t lack = model ? model->GetLackResources(*row, 1) : 0;
        if (lack < 0) {
            // Of several recipes that make this item the first one is used. An item that no recipe
            // makes is simply left lacking, which is allowed because the coins pay for it.
            const CraftPivots makers = CraftModel::GetCraftPivotByResult({row->ResourceId});
            if (!makers.empty() && makers.front())
                RemoveThroughRecipeTree(GetCraftRecords(makers.front()), -lack, depth + 1, taken);
        }
        const std::int32_t removed = RemoveRecord(*row, count, false);
        if (removed <= 0) continue;
        auto same = std::find_if(taken.Items.begin(), taken.Items.end(),
                                 [&](const auto& item) { return item.first == row->ResourceId; });
        if (same == taken.Items.end())
            taken.Items.emplace_back(row->ResourceId, removed);
        else
            same->second += removed;
    }
}

void CraftController::ImmediateCraft(const Game::Craft::CraftRuntimeData& craftData, std::int32_t price) {
    CraftModel* model = Model();
    if (!model) return;
    if (RefusedWhileRunning("instant craft")) return;
    const CanCraftResult check = model->CanCraft(craftData);
    // A lack of resources is accepted, since the price makes up for it. ResourceLack is CanCraft's
    // last test, so this answer also means that the level and workbench tests have passed.
    if (check != CanCraftResult::Yes && check != CanCraftResult::ResourceLack) {
        Engine::Debug::LogWarning(kPrefix + "Instant craft refused: " + Engine::TypeRegistry::EnumName(check));
        return;
    }
    auto wallet = Hard();
    if (!wallet || !wallet->CanSpend(price)) {
        Tip("Not enough gold!");
        return;
    }
    ProcessPtr process;
    CraftProcessData::Taken taken;
    StorageTransaction::Run("ImmediateCraft", [&] {
        taken = {};
        RemoveThroughRecipeTree(craftData.Records, 1, 0, taken);
        // The coins are entered before they are spent, because the row is written next; a failed
        // Spend corrects the entry afterwards.
        taken.Coins = price;
        process =
            CreateImmediateCraftingData(CurrentInstanceId(), craftData.SelectedRecipeId.value_or(CraftPivots{}), taken);
        if (!process) throw StorageTransaction::Abort("the process was not written; nothing removed");
    });
    if (!process) return;
    if (!wallet->Spend(price)) {
        // The row says the coins were paid: it is written again without them, so a cancel after a
        // restart returns none.
        process->TakenByInstantCraft->Coins = 0;
        if (!SaveData(process))
            Engine::Debug::LogError(kPrefix + "The unpaid instant craft was not stored again: " + process->ToString());
    }
    model->SetCraftingData(process);
}

// Builds the results, adds them to the inventory as a whole, deletes the process and only then
// announces the take. When the items cannot be added the process stays, so the take can be tried
// again.
void CraftController::TakeCrafted(const ProcessPtr& craftProcess, bool tips) {
    if (!craftProcess) {
        Engine::Debug::LogException(kPrefix + "Try to take null item;", "NullReferenceException", this);
        return;
    }
    if (!craftProcess->IsInitialized()) {
        Engine::Debug::LogWarning(kPrefix + "-> TakeCrafted: the process was already taken or cancelled", this);
        return;
    }
    const auto rows = craftProcess->CraftingPivots();
    Engine::Debug::LogWarning(kPrefix + "-> TakeCrafted " + std::to_string(rows ? rows->size() : 0));
    if (!rows || rows->empty()) {
        Engine::Debug::LogError(kPrefix + "The recipe " + std::to_string(craftProcess->PivotRecepieId) +
                                " has no results any more: the craft is cancelled and refunded");
        CancelProcess(craftProcess);
        // The model is cleared only if it holds this very process; it may hold that of another
        // place, whose routine must go on.
        if (CraftModel* model = Model(); model && model->Process() == craftProcess) model->SetCraftingData(nullptr);
        return;
    }
    std::vector<ItemRecordPtr> results;
    for (const auto& row : *rows) {
        if (!row) continue;
        auto record = ItemRecord::Builder::CreateRecord(row->ResultId, row->ResultCount * craftProcess->Multiplier);
        Engine::Debug::LogWarning(kPrefix + "-> TakeCrafted " + record->ToString());
        Wrappers::Analytics::AnalyticsController::Instance()->Behaviour().PushEvent("Craft", "Finished",
                                                                                    record->Name());
        results.push_back(record);
    }
    auto inventory = PlayerStorageManager::InventoryStorage();
    // All of them or none: a partial add would hand the added ones out again at the next take. The
    // process stays when they do not fit and when the unit was undone (a refused write, logged by
    // the unit); only the first is the player's to mend, so only it shows the tip.
    bool didNotFit = false;
    const bool added = inventory && StorageTransaction::Run("TakeCrafted", [&] {
                           if (inventory->Add(results).empty()) return;
                           didNotFit = true;
                           throw StorageTransaction::Abort("the results do not fit together");
                       });
    if (!added) {
        if (tips && didNotFit) Tip("Inventory is full!");
        return;
    }
    const std::int32_t place = craftProcess->InstanceId;
    DeleteData(craftProcess);
    if (CraftModel* model = Model(); model && model->Process() == craftProcess) model->SetCraftingData(nullptr);
    // Null rows were skipped, so the list can be empty although the recipe had rows; front() below
    // needs at least one.
    if (results.empty()) return;
    OnItemTook().Raise(results.front());
    if (auto* bus = RootBus()) bus->PushEvent(CraftCompleteEvent(results.front()->Id(), place));
}

// ---- handlers

void CraftController::ProcessWorkbench(Workbenches::WorkbenchModule* value) {
    CraftModel* model = Model();
    if (!model) return;
    Workbenches::WorkbenchComponent* component = value ? value->Component() : nullptr;
    const std::int32_t type = component ? component->WorkbenchType() : 0;
    const std::int32_t level = component ? component->Level() : 0;
    // The order counts: the type fills the available recipes, the crafting data sets the process,
    // and UpdateSelectedRecipe reads both to pick the recipe to show. Run earlier, it would choose
    // from the former bench's list.
    model->SetWorkbenchType(type, level);
    model->SetCraftingData(value ? value->Data() : LoadData(0));
    model->UpdateSelectedRecipe();
    OnWorkbenchChanged().Raise(type);
}

// Only a craft made by hand, at place 0, is taken by itself; one at a bench waits for a separate
// call of TakeCrafted. If the items do not fit, the process stays and no tip is shown, since the
// player did not ask for anything here.
void CraftController::ProcessCraftComplete() {
    CraftModel* model = Model();
    if (!model) return;
    model->SetMultiplier(1);
    const ProcessPtr process = model->Process();
    if (process && process->IsInitialized() && process->InstanceId == 0) TakeCrafted(process, false);
}

// The load replaces whatever process the model held with the one stored for the current place.
// When there is none, null stops the old routine.
void CraftController::ListenLoad(int /*id*/) {
    if (CraftModel* model = Model()) model->SetCraftingData(LoadData(CurrentInstanceId()));
}

}  // namespace Game::Craft
