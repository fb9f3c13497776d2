#pragma once
// The live record of one configured reward: its items (a fixed copy of the reward's rows, in table
// order), its store product and its current price.
//
// - SetPrice raises OnChangePrice only when the value changes (5 and 5.00 are equal).
// - AddOnChangePrice calls the new handler at once with the current price, then subscribes it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/Import/Rewards/RewardConfig.h"
#include "Game/Import/Rewards/RewardItem.h"
#include "engine/events/Event.h"
#include "engine/text/Decimal.h"

class RewardEntity {
public:
    using PriceEvent = Engine::Event<Engine::Decimal>;

    std::int32_t RewardId() const { return rewardId_; }
    const std::vector<Scripts::Rewards::RewardItem>& Items() const { return items_; }
    const std::string& PurchaseId() const { return purchaseId_; }
    // Not filled from the row (stays Real); nothing reads it.
    CurrencyType Currency() const { return currency_; }
    void SetCurrency(CurrencyType currency) { currency_ = currency; }

    const Engine::Decimal& Price() const { return price_; }
    void SetPrice(const Engine::Decimal& price);

    template <class S>
    Engine::EventToken AddOnChangePrice(S* subscriber, void (S::*method)(Engine::Decimal)) {
        (subscriber->*method)(price_);
        return onChangePrice_.Add(subscriber, method);
    }
    Engine::EventToken AddOnChangePrice(PriceEvent::Fn handler) {
        handler(price_);
        return onChangePrice_.Add(std::move(handler));
    }
    template <class S>
    void RemoveOnChangePrice(S* subscriber, void (S::*method)(Engine::Decimal)) {
        onChangePrice_.Remove(subscriber, method);
    }
    void RemoveOnChangePrice(Engine::EventToken token) { onChangePrice_.Remove(token); }

    // Builds and owns one record from a configuration row and all reward item rows.
    class RewardBuilder {
    public:
        RewardBuilder(const RewardConfig& config,
                      const std::vector<std::shared_ptr<Scripts::Rewards::RewardItem>>& rewardItems);
        const std::shared_ptr<::RewardEntity>& RewardEntity() const { return entity_; }
        void UpdatePrice(const Engine::Decimal& price) { entity_->SetPrice(price); }
        void UpdatePurchaseId() {}

    private:
        std::shared_ptr<::RewardEntity> entity_;
    };

private:
    std::int32_t rewardId_ = 0;
    std::vector<Scripts::Rewards::RewardItem> items_;
    std::string purchaseId_;
    CurrencyType currency_ = CurrencyType::Real;
    Engine::Decimal price_;
    PriceEvent onChangePrice_;
};
