#pragma once
// The scene model of rewards: the "RewardConfig" and "RewardsTable" rows (through balance
// injection, before the first frame), one live record per configured reward (built on the first
// frame; a later row with the same id replaces the earlier record) and the panels' asset collection.
//
// - GetPivot(id): the one row of the id; the all-zero row for none; InvalidOperationException when
//   several rows have it.
// - GetItems(id): the record's items; one shared empty list for an id without a record.
// - GetRareSprite(item): the one rarity sprite named after the item's rarity, else the void sprite;
//   the rarity form answers none instead. Several with one name: InvalidOperationException.
// - UpdatePrices(getPrice): asks getPrice for every record with a store product (not "%dynamic%",
//   not empty), in row order, and writes the answers; a throw ends the pass and reaches the caller,
//   unless onFailure is given: then the record and the error go to it and the pass goes on.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Architecture/Core/Model/ModelMono.h"
#include "Architecture/Providers/Balance/IBalanceHandler.h"
#include "Game/Import/Rewards/RewardAssetsCollection.h"
#include "Game/Import/Rewards/RewardConfig.h"
#include "Game/Import/Rewards/RewardEntity.h"
#include "Game/Import/Rewards/RewardItem.h"
#include "engine/text/Decimal.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::Rewards {

class RewardsModel : public Architecture::Core::Model::ModelMono,
                     public Architecture::Providers::Balance::IBalanceHandler<RewardConfig>,
                     public Architecture::Providers::Balance::IBalanceHandler<RewardItem> {
public:
    static constexpr const char* DynamicPurchaseId = "%dynamic%";
    using PriceFunction = std::function<std::optional<Engine::Decimal>(const std::string& productId)>;

    // Scene data.
    std::shared_ptr<::RewardAssetsCollection> _rewardAssetsCollection;

    void InjectBalance(const std::vector<std::shared_ptr<RewardConfig>>& collection) override;
    void InjectBalance(const std::vector<std::shared_ptr<RewardItem>>& collection) override;

    void Initialize() override;

    const std::vector<std::shared_ptr<RewardConfig>>& RewardConfigs() const { return _rewardConfigs; }
    ::RewardAssetsCollection* RewardAssetsCollection() const { return _rewardAssetsCollection.get(); }
    const std::map<std::int32_t, std::shared_ptr<RewardEntity>>& RewardEntities() const { return _rewardEntity; }

    RewardConfig GetPivot(std::int32_t rewardId) const;
    const std::vector<RewardItem>& GetItems(std::int32_t rewardId) const;
    std::shared_ptr<Engine::Sprite> GetRareSprite(const RewardItem& item) const;
    std::shared_ptr<Engine::Sprite> GetRareSprite(::Rare rare) const;
    std::optional<::RareColor> GetRareColor(const RewardItem& item) const { return GetRareColor(item.Rare); }
    std::optional<::RareColor> GetRareColor(::Rare rare) const;
    void UpdateRewardEntity(const std::shared_ptr<RewardEntity>& entity);
    using PriceFailure = std::function<void(const RewardEntity& entity, const std::exception& error)>;
    void UpdatePrices(const PriceFunction& getPrice, const PriceFailure& onFailure = {});

private:
    std::vector<std::shared_ptr<RewardConfig>> _rewardConfigs;
    std::vector<std::shared_ptr<RewardItem>> _rewardItems;
    std::vector<RewardEntity::RewardBuilder> _builders;
    std::map<std::int32_t, std::shared_ptr<RewardEntity>> _rewardEntity;
    static const std::vector<RewardItem>& Empty();
};

ENGINE_TYPE(RewardsModel, "Scripts.Rewards.RewardsModel").Base<Architecture::Core::Model::ModelMono>();

}  // namespace Scripts::Rewards
