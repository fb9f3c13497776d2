#include "Game/Shop/BillingConsumeProcessor.h"

#include <algorithm>

#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Shop/ShopController.h"
#include "Systems/TimeManager/TimeManager.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Game::DataBase::DataBaseManager;
using Patterns::SaveSystems::SaveController;

void BillingConsumeProcessor::Subscribe() {
    auto self = std::static_pointer_cast<BillingConsumeProcessor>(shared_from_this());
    saveToken_ = SaveController::OnSave().Add(self, &BillingConsumeProcessor::WriteUnsaved);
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
    if (!Shop()) Engine::Debug::Write(Engine::LogLevel::Exception, "!ShopController");
    if (!ShopReady()) {
        ++waiting_;
        while (!ShopReady()) co_await Engine::NextFrame{};
        --waiting_;
    }
    const std::string& id = data.TransactionId;
    if (auto known = FindTransaction(id)) {
        Engine::Debug::Log("[BillingService] -> Already granted " + id);
        const bool unsaved = std::find(_unsaved.begin(), _unsaved.end(), known) != _unsaved.end();
        co_return !unsaved || Commit(nullptr, known->ShopId);
    }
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

bool BillingConsumeProcessor::Commit(const std::shared_ptr<ShopTransactionData>& row, std::int32_t shopId) {
    auto db = DataBaseManager::GameDataBase();
    if (row) {
        if (!db) {
            Engine::Debug::LogError("[BillingService] No game database: the purchase " + row->TransactionId +
                                    " is not recorded");
            return false;
        }
        db->WriteSingle(row, true);
        if (std::find(_unsaved.begin(), _unsaved.end(), row) == _unsaved.end()) _unsaved.push_back(row);
    }
    ShopController* shop = Shop();
    auto pivot = shop ? shop->ShopModel()->GetPivot(shopId) : nullptr;
    ShopPivot stand;
    stand.ShopId = shopId;
    return shop && shop->SavePurchase(pivot ? *pivot : stand);
}

void BillingConsumeProcessor::WriteUnsaved(int /*slot*/) {
    auto db = DataBaseManager::GameDataBase();
    if (!db) return;
    for (const auto& row : _unsaved) db->WriteSingle(row, true);
}

bool BillingConsumeProcessor::ApplyPurchase(const std::string& productId) { return ApplyPurchase(productId, {}); }

namespace {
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
        const std::size_t end = std::min(text.find('\n', from), text.size());
        if (end > from) ids.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return ids;
}
}  // namespace

bool BillingConsumeProcessor::Credited(const std::string& transactionId) {
    if (transactionId.empty()) return false;
    const auto ids = CreditedIds();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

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
    model->WriteHistory(*pivot);
    return true;
}
