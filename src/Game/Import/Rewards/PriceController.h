#pragma once
// Writes the catalogue price of every reward with a store product into its live record: once when
// it initializes and, when the store was not connected then, again when the purchase service
// reports that the store initialized. The reward panels ask it for currency texts.
//
// - BuildPrices never throws: a reward whose product the catalogue lacks logs
//   "[PriceController] No product " + id + " for reward " + reward id and the pass goes on.
// - GetPrice(rewardId) / GetCurrency(rewardId): -1 / "0-0-0" for "%dynamic%"; for a reward without a
//   catalogue product (empty PurchaseId, or one the catalogue lacks: rewards paid in Gold or Ads)
//   0 / "" with one warning per reward. An id without a live record throws
//   InvalidOperationException.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Game/Import/Rewards/RewardsModel.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Services/ConcreteServices/Billing/BillingService.h"
#include "Services/Core/ServiceControllerMono.h"
#include "engine/core/Ref.h"
#include "engine/text/Decimal.h"
#include "engine/types/TypeRegistry.h"

class PriceController
    : public Services::Core::ServiceControllerMono<Services::ConcreteServices::Billing::BillingService,
                                                   Scripts::Rewards::RewardsModel> {
public:
    using Base = Services::Core::ServiceControllerMono<Services::ConcreteServices::Billing::BillingService,
                                                       Scripts::Rewards::RewardsModel>;
    using Base::Inject;

    void Inject() override;
    void Subscribe() override { Base::Subscribe(); }
    void Initialize() override;
    void Unsubscribe() override;

    void BuildPrices();
    // The catalogue price of the product (the preset before the store reported); throws the
    // catalogue's error for an unknown product.
    std::optional<Engine::Decimal> GetPrice(const std::string& productId) const;
    Engine::Decimal GetPrice(std::int32_t rewardId);
    std::string GetCurrency(std::int32_t rewardId);

    // Whether BuildPrices listens to the service's OnInitialize.
    bool IsSubscribedToInitialize() const { return static_cast<bool>(initializeToken_); }

private:
    const RewardEntity& Record(std::int32_t rewardId) const;
    // The catalogue entry of the record's product, or none with the reward's one warning.
    std::optional<Services::ConcreteServices::Billing::InAppEntity> Entry(const RewardEntity& record);

    Engine::Ref<Scripts::Shop::Views::Reward::ItemController> _itemController;
    Engine::EventToken initializeToken_;
    std::shared_ptr<Services::ConcreteServices::Billing::BillingService> subscribedService_;
    std::set<std::int32_t> warned_;
};

ENGINE_TYPE(PriceController, "PriceController").Implements<Architecture::Core::Controller::IController>();
