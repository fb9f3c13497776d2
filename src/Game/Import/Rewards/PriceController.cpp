/*
 * Copies store prices into the model's reward records and answers price and currency questions per
 * reward. Initialize runs BuildPrices at once and, while the store is not connected, also hooks it
 * to the service's OnInitialize; Unsubscribe undoes that hook. The per-reward queries go through
 * Record and Entry, reading the catalogue afresh rather than the price stored in the record.
 */
#include "Game/Import/Rewards/PriceController.h"

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "engine/log/Debug.h"

using Scripts::Rewards::RewardsModel;

void PriceController::Inject() {
    Base::Inject();
    if (auto* manager = ControllersManager())
        _itemController = manager->GetController<Scripts::Shop::Views::Reward::ItemController>();
}

void PriceController::Initialize() {
    // The token check keeps a repeated Initialize from adding a second handler, which would run
    // BuildPrices twice per event.
    if (_service && !_service->IsConnected() && !initializeToken_) {
        subscribedService_ = _service;
        initializeToken_ = _service->OnInitialize().Add(this, [this] { BuildPrices(); });
    }
    BuildPrices();
}

void PriceController::Unsubscribe() {
    Base::Unsubscribe();
    // The token belongs to the service that issued it, so removal goes through the remembered
    // pointer, even if _service has changed since.
    if (initializeToken_ && subscribedService_) subscribedService_->OnInitialize().Remove(initializeToken_);
    initializeToken_ = {};
    subscribedService_.reset();
}

void PriceController::BuildPrices() {
    RewardsModel* model = Model();
    if (!model) return;
    if (!_service) {
        Engine::Debug::LogError("[PriceController] No BillingService: rewards keep their prices", this);
        return;
    }
    // The first callback may throw for an unknown product; the second then receives that reward
    // and logs it.
    model->UpdatePrices([this](const std::string& productId) { return GetPrice(productId); },
                        [this](const RewardEntity& entity, const std::exception&) {
                            Engine::Debug::LogError("[PriceController] No product " + entity.PurchaseId() +
                                                        " for reward " + std::to_string(entity.RewardId()),
                                                    this);
                        });
}

std::optional<Engine::Decimal> PriceController::GetPrice(const std::string& productId) const {
    if (!_service) throw Architecture::InvalidOperationException("[PriceController] No BillingService");
    return _service->GetInAppEntity(productId).price;
}

// The reference is to the model's live record, not a copy, so use it only while the model keeps
// that record.
const RewardEntity& PriceController::Record(std::int32_t rewardId) const {
    if (RewardsModel* model = Model()) {
        auto it = model->RewardEntities().find(rewardId);
        if (it != model->RewardEntities().end()) return *it->second;
    }
    throw Architecture::InvalidOperationException("Sequence contains no matching element");
}

std::optional<Services::ConcreteServices::Billing::InAppEntity> PriceController::Entry(const RewardEntity& record) {
    if (_service && !record.PurchaseId().empty()) {
        try {
            return _service->GetInAppEntity(record.PurchaseId());
        } catch (const std::exception&) {
            // reported below, once per reward
        }
    }
    // insert reports true only the first time an id is added. Both queries share this set: asking
    // reward 12 for its price and then its currency logs one warning.
    if (warned_.insert(record.RewardId()).second)
        Engine::Debug::LogWarning("[PriceController] No store product for reward " + std::to_string(record.RewardId()) +
                                      ": no currency, price 0",
                                  this);
    return std::nullopt;
}

Engine::Decimal PriceController::GetPrice(std::int32_t rewardId) {
    const RewardEntity& record = Record(rewardId);
    // Tested before Entry, so the marker is never looked up as a product and causes no warning.
    if (record.PurchaseId() == RewardsModel::DynamicPurchaseId) return Engine::Decimal::FromInt(-1);
    auto entry = Entry(record);
    return entry ? entry->price : Engine::Decimal();
}

std::string PriceController::GetCurrency(std::int32_t rewardId) {
    const RewardEntity& record = Record(rewardId);
    if (record.PurchaseId() == RewardsModel::DynamicPurchaseId) return "0-0-0";
    auto entry = Entry(record);
    return entry ? entry->currency : std::string();
}
