/*
 * Turns a store delivery into a grant and a slot save. HandleTransaction waits for a running game,
 * looks the id up among the recorded transactions, grants either a shop item or an offer's reward,
 * and ends in Commit, which records the row and saves. Two records guard against granting twice:
 * the transaction row, which belongs to the slot, and the credited list in the preferences, which
 * covers what is kept per device. Between them stands _unsaved, the rows written to the database
 * whose save has not yet been reported as done.
 */
#include "Game/Shop/BillingConsumeProcessor.h"

#include <algorithm>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/RewardsModel.h"
#include "Game/Offers/MVC/Controllers/OffersController.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Shop/ShopController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

// The processor must already be owned by a shared_ptr, or shared_from_this fails. Both tokens are
// kept because Unsubscribe removes the handlers by them.
void BillingConsumeProcessor::Subscribe() {
    auto self = std::static_pointer_cast<BillingConsumeProcessor>(shared_from_this());
    saveToken_ = SaveController::OnSave().Add(self, &BillingConsumeProcessor::WriteUnsaved);
    // The weak pointer keeps this subscription from prolonging the processor's life. One saved
    // result empties the whole list, because WriteUnsaved puts all pending rows into each save; a
    // failed result leaves them for the next one.
    resultToken_ = SaveController::OnSaveResult().Add(
        [weak = std::weak_ptr<BillingConsumeProcessor>(self)](const Patterns::SaveSystems::SaveResult& result) {
            if (auto processor = weak.lock(); processor && result.saved) processor->_unsaved.clear();
        });
}

void BillingConsumeProcessor::Unsubscribe() {
    SaveController::OnSave().Remove(saveToken_);
    SaveController::OnSaveResult().Remove(resultToken_);
}

ShopController* BillingConsumeProcessor::Shop() { return ShopController::Instance(); }

bool BillingConsumeProcessor::ShopReady() {
    // Granting before the player's start would save a slot whose owners have not loaded it yet.
    SaveController* saves = SaveController::Instance();
    return Shop() && saves && saves->IsPlaying();
}

// An empty id never matches, since no row is recorded for one. Null can also mean that there is no
// database; Commit then refuses to record the new row, so the delivery is not answered true.
std::shared_ptr<ShopTransactionData> BillingConsumeProcessor::FindTransaction(const std::string& transactionId) {
    auto db = DataBaseManager::GameDataBase();
    if (!db || transactionId.empty()) return nullptr;
    return db->GetRecord<ShopTransactionData>(
        [&transactionId](const ShopTransactionData& row) { return row.TransactionId == transactionId; });
}

Engine::Task<bool> BillingConsumeProcessor::HandleTransaction(Services::ConcreteServices::Billing::PurchaseData data,
                                                              std::string /*market*/) {
    // Kept alive while it waits for a game scene.
    auto self = std::static_pointer_cast<BillingConsumeProcessor>(shared_from_this());
    // This only logs; the delivery goes on to the wait below.
    if (!Shop()) Engine::Debug::Write(Engine::LogLevel::Exception, "!ShopController");
    if (!ShopReady()) {
        // Counts only deliveries that really wait; one that finds the shop ready skips the
        // counter. The condition is tested again each frame because both controllers can appear
        // later.
        ++waiting_;
        while (!ShopReady()) co_await Engine::NextFrame{};
        --waiting_;
    }
    const std::string& id = data.TransactionId;
    if (auto known = FindTransaction(id)) {
        Engine::Debug::Log("[BillingService] -> Already granted " + id);
        // A row found in the database may still be missing from the saved slot, as Commit writes
        // it before saving. The search compares pointers, so it matches only if the database
        // returns the same object that Commit queued.
        const bool unsaved = std::find(_unsaved.begin(), _unsaved.end(), known) != _unsaved.end();
        // A settled row answers true without another save. For a pending one Commit gets no row,
        // because WriteUnsaved adds it again during the save.
        co_return !unsaved || Commit(nullptr, known->ShopId);
    }
    // Shop items take precedence over offer rewards. A product that is neither falls through to
    // ApplyPurchase, which logs it and refuses.
    if (!Shop()->ShopModel()->GetPivotByProduct(data.ProductId())) {
        if (const auto reward = OfferRewardOf(data.ProductId())) {
            if (!GrantOfferReward(*reward, id)) co_return false;
            std::shared_ptr<ShopTransactionData> row;
            if (!id.empty()) {
                row = std::make_shared<ShopTransactionData>();
                row->TransactionId = id;
                row->TransactionTime = Systems::TimeManager::TimeManager::RuntimeTime();
            }
            // The offers controller is told only after the commit holds, so it never hears of a
            // reward whose save failed.
            if (!Commit(row, 0)) co_return false;
            ReportOfferReward(data.ProductId(), *reward);
            co_return true;
        }
    }
    // The grant comes before the row and the save, so a refused product leaves no transaction row
    // that would make a later delivery look already granted.
    if (!ApplyPurchase(data.ProductId(), id)) co_return false;
    auto pivot = Shop()->ShopModel()->GetPivotByProduct(data.ProductId());
    std::shared_ptr<ShopTransactionData> row;
    if (!id.empty()) {
        row = std::make_shared<ShopTransactionData>();
        row->TransactionId = id;
        row->ShopId = pivot ? pivot->ShopId : 0;
        row->TransactionTime = Systems::TimeManager::TimeManager::RuntimeTime();
    }
    co_return Commit(row, pivot ? pivot->ShopId : 0);
}

// A null row means there is nothing new to record and only the save is wanted. The answer is that
// of SavePurchase, or false without a shop or, for a row, without a database.
bool BillingConsumeProcessor::Commit(const std::shared_ptr<ShopTransactionData>& row, std::int32_t shopId) {
    auto db = DataBaseManager::GameDataBase();
    if (row) {
        if (!db) {
            Engine::Debug::LogError("[BillingService] No game database: the purchase " + row->TransactionId +
                                    " is not recorded");
            return false;
        }
        db->WriteSingle(row, true);
        // Queued before the save, so that a result raised while SavePurchase runs can already
        // clear it. The search keeps a row from being queued twice.
        if (std::find(_unsaved.begin(), _unsaved.end(), row) == _unsaved.end()) _unsaved.push_back(row);
    }
    ShopController* shop = Shop();
    auto pivot = shop ? shop->ShopModel()->GetPivot(shopId) : nullptr;
    // An offer's reward has no shop item, yet SavePurchase needs a pivot, so it gets an otherwise
    // default one that carries just the id, 0 for an offer.
    ShopPivot stand;
    stand.ShopId = shopId;
    return shop && shop->SavePurchase(pivot ? *pivot : stand);
}

// Rows stay queued here; only a successful save result removes them, so a failed save is followed
// by another try.
void BillingConsumeProcessor::WriteUnsaved(int /*slot*/) {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    for (const auto& row : _unsaved) db->WriteSingle(row, true);
}

// The first config with a matching PurchaseId wins. An empty product id is turned away first, as
// it would match any config whose PurchaseId is empty.
std::optional<std::int32_t> BillingConsumeProcessor::OfferRewardOf(const std::string& productId) {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* rewards =
        root && root->ModelManager() ? root->ModelManager()->GetModel<Scripts::Rewards::RewardsModel>() : nullptr;
    if (!rewards || productId.empty()) return std::nullopt;
    for (const auto& config : rewards->RewardConfigs())
        if (config && config->PurchaseId == productId) return config->RewardId;
    return std::nullopt;
}

// RewardEventHandler's outcome is read from the Granted counter: unchanged means refused. The path
// for coins already credited bypasses that handler and adds the remaining items one by one.
bool BillingConsumeProcessor::GrantOfferReward(std::int32_t rewardId, const std::string& transactionId) {
    using Scripts::Rewards::ActionType;
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* grants =
        root && root->ControllersManager() ? root->ControllersManager()->GetController<RewardsController>() : nullptr;
    auto* rewards =
        root && root->ModelManager() ? root->ModelManager()->GetModel<Scripts::Rewards::RewardsModel>() : nullptr;
    const std::string what = "[BillingService] Reward " + std::to_string(rewardId);
    if (!grants || !rewards) {
        Engine::Debug::LogError(what + " not granted: no rewards controller");
        return false;
    }
    const auto& items = rewards->GetItems(rewardId);
    const auto coins = [](const Scripts::Rewards::RewardItem& item) { return item.ActionType == ActionType::ADD_GOLD; };
    const bool deviceRows = std::any_of(items.begin(), items.end(), coins);
    if (deviceRows && Credited(transactionId)) {
        // Granted before a kill or a failed commit: the slot's items again, the coins not.
        Engine::Debug::Log("[BillingService] -> Coins already credited for " + transactionId);
        for (const auto& item : items)
            if (!coins(item)) grants->AddRewardItem(item);
        return true;
    }
    // The old text is kept whole so that a refusal can put it back. With "A1" stored and the id
    // "B2" the list becomes "A1", a line break, "B2"; the first id gets no leading break.
    const std::string previous = Engine::Prefs::GetString(kCreditedKey);
    if (deviceRows && !transactionId.empty())
        Engine::Prefs::SetString(kCreditedKey, previous + (previous.empty() ? "" : "\n") + transactionId);
    const int before = grants->Granted();
    Patterns::Scripts::Rewards::Events::RewardEvent grant(rewardId, 1);
    grants->RewardEventHandler(grant);
    if (grants->Granted() == before) {  // refused before anything was granted (logged)
        // Takes the mark back; otherwise the next delivery of this id would skip coins that were
        // never given.
        if (deviceRows) Engine::Prefs::SetString(kCreditedKey, previous);
        return false;
    }
    // A failed preferences save is only logged, because the reward has been granted by now and
    // answering false would invite a second grant.
    if (deviceRows && !Engine::Prefs::Save())
        Engine::Debug::LogError("[BillingService] The preferences were not saved after reward " +
                                std::to_string(rewardId));
    return true;
}

// Runs after the commit and cannot change its outcome. A missing offers controller and a reward it
// does not recognise end in the same log line.
void BillingConsumeProcessor::ReportOfferReward(const std::string& productId, std::int32_t rewardId) {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* offers =
        root && root->ControllersManager()
            ? root->ControllersManager()->GetController<Scripts::Offers::MVC::Controllers::OffersController>()
            : nullptr;
    if (!offers || !offers->OnRewardDelivered(productId, rewardId))
        Engine::Debug::Log("[BillingService] -> Reward " + std::to_string(rewardId) + " of " + productId +
                           " granted without an offer request");
}

// With an empty id nothing is looked up or marked, so repeated calls credit the coins each time.
bool BillingConsumeProcessor::ApplyPurchase(const std::string& productId) { return ApplyPurchase(productId, {}); }

namespace {
// A new shop key whose effect is kept in the preferences has to be added here, or a repeated
// delivery would credit it again.
bool DeviceWide(const ShopBalance& row) {
    return row.ShopKey == ShopRewardsController::COINS_ACTION_KEY || row.ShopKey == ShopRewardsController::ADS_HARD ||
           row.ShopKey == ShopRewardsController::INVENTORY_SLOT;
}
// The credited ids, one per line.
std::vector<std::string> CreditedIds() {
    std::vector<std::string> ids;
    const std::string text = Engine::Prefs::GetString(BillingConsumeProcessor::kCreditedKey);
    std::size_t from = 0;
    while (from < text.size()) {
        // Without a further line break the end is the text's length, which also ends the loop. For
        // "A1", two breaks and "B2" the ends are 2, 3 and 6, and the empty piece at 3 is dropped.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (end > from) ids.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return ids;
}
}  // namespace

// Compares whole ids, so "A1" is not found in a list holding only "A12".
bool BillingConsumeProcessor::Credited(const std::string& transactionId) {
    if (transactionId.empty()) return false;
    const auto ids = CreditedIds();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

// All refusals come before the first change, so false means nothing was granted or marked.
bool BillingConsumeProcessor::ApplyPurchase(const std::string& productId, const std::string& transactionId) {
    if (productId.empty()) {
        Engine::Debug::LogError("[BillingService] Empty sku");
        return false;
    }
    Engine::Debug::Log("[BillingService] -> Process Purchased Product " + productId);
    ShopController* shop = Shop();
    auto model = shop ? shop->ShopModel() : nullptr;
    auto pivot = model ? model->GetPivotByProduct(productId) : nullptr;
    if (!pivot) {
        Engine::Debug::LogError("[BillingService] ->  Damaged ShopPivot. Not found: " + productId);
        return false;
    }
    auto rows = model->GetBalance(*pivot);
    const bool deviceRows = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r && DeviceWide(*r); });
    if (deviceRows && Credited(transactionId)) {
        Engine::Debug::Log("[BillingService] -> Coins and slots already credited for " + transactionId);
        // Only this local list shrinks. A pack of coins and one item thus grants just the item on
        // the second delivery.
        std::erase_if(rows, [](const auto& r) { return r && DeviceWide(*r); });
    } else if (deviceRows && !transactionId.empty()) {
        // The mark goes into the wallet's file write with the coins; a grant without a file write
        // (no wallet) still leaves it for the save below.
        std::string text = Engine::Prefs::GetString(kCreditedKey);
        Engine::Prefs::SetString(kCreditedKey, text + (text.empty() ? "" : "\n") + transactionId);
    }
    shop->ShopRewardsController()->AddReward(*pivot, rows);
    if (deviceRows && !Engine::Prefs::Save())
        Engine::Debug::LogError("[BillingService] The preferences were not saved after " + productId);
    // Written before the caller's Commit so that the same slot save carries the history row.
    model->WriteHistory(*pivot);
    return true;
}
