/*
 * Holds the injected reward rows and builds from them the live records that lookups by id use.
 * InjectBalance has to run before Initialize, which makes one builder per row and files each
 * builder's record under its id. GetPivot reads the raw rows, while GetItems reads the records and
 * finds nothing until Initialize has run. Prices are written through the builders.
 */
#include "Game/Import/Rewards/RewardsModel.h"

#include "Architecture/Common/Exceptions.h"

namespace Scripts::Rewards {

namespace {
// Goes through the whole list even after a match, as a second sprite of that name has to be
// detected; null when there is no match or no collection.
std::shared_ptr<Engine::Sprite> OnlySpriteNamed(const ::RewardAssetsCollection* assets, ::Rare rare) {
    if (!assets) return nullptr;
    const std::string name = Engine::TypeRegistry::EnumName(rare);
    std::shared_ptr<Engine::Sprite> found;
    for (const auto& sprite : assets->RareSprite()) {
        if (!sprite || sprite->Name() != name) continue;
        if (found) throw Architecture::InvalidOperationException("Sequence contains more than one matching element");
        found = sprite;
    }
    return found;
}
}  // namespace

const std::vector<RewardItem>& RewardsModel::Empty() {
    // A static, so the reference GetItems returns for an unknown id stays valid after the call.
    static const std::vector<RewardItem> empty;
    return empty;
}

void RewardsModel::InjectBalance(const std::vector<std::shared_ptr<RewardConfig>>& collection) {
    _rewardConfigs = collection;
}

void RewardsModel::InjectBalance(const std::vector<std::shared_ptr<RewardItem>>& collection) {
    _rewardItems = collection;
}

void RewardsModel::Initialize() {
    ModelMono::Initialize();
    _builders.clear();
    for (const auto& config : _rewardConfigs)
        if (config) _builders.emplace_back(*config, _rewardItems);
    // Assignment by key lets a later row with the same id win.
    for (const auto& builder : _builders) _rewardEntity[builder.RewardEntity()->RewardId()] = builder.RewardEntity();
}

RewardConfig RewardsModel::GetPivot(std::int32_t rewardId) const {
    const RewardConfig* found = nullptr;
    for (const auto& config : _rewardConfigs) {
        if (!config || config->RewardId != rewardId) continue;
        if (found) throw Architecture::InvalidOperationException("Sequence contains more than one matching element");
        found = config.get();
    }
    // The default row has RewardId 0, so a caller can't tell a missing id from a real row by null.
    return found ? *found : RewardConfig{};
}

const std::vector<RewardItem>& RewardsModel::GetItems(std::int32_t rewardId) const {
    auto it = _rewardEntity.find(rewardId);
    return it != _rewardEntity.end() ? it->second->Items() : Empty();
}

std::shared_ptr<Engine::Sprite> RewardsModel::GetRareSprite(const RewardItem& item) const {
    // Without a collection both steps give null; the void sprite only stands in when the
    // collection exists but has no match.
    if (auto sprite = OnlySpriteNamed(RewardAssetsCollection(), item.Rare)) return sprite;
    return RewardAssetsCollection() ? RewardAssetsCollection()->VoidSprite() : nullptr;
}

std::shared_ptr<Engine::Sprite> RewardsModel::GetRareSprite(::Rare rare) const {
    return OnlySpriteNamed(RewardAssetsCollection(), rare);
}

std::optional<::RareColor> RewardsModel::GetRareColor(::Rare rare) const {
    if (!RewardAssetsCollection()) return std::nullopt;
    const std::string name = Engine::TypeRegistry::EnumName(rare);
    // The first matching row wins; unlike the sprite lookup, duplicates do not throw.
    for (const auto& row : RewardAssetsCollection()->RareColor())
        if (row.Rare == name) return row;
    return std::nullopt;
}

void RewardsModel::UpdateRewardEntity(const std::shared_ptr<RewardEntity>& entity) {
    if (!entity) return;
    auto it = _rewardEntity.find(entity->RewardId());
    // Replaces an existing record only; an entity with an unknown id is ignored, not added.
    if (it != _rewardEntity.end()) it->second = entity;
}

void RewardsModel::UpdatePrices(const PriceFunction& getPrice, const PriceFailure& onFailure) {
    for (auto& builder : _builders) {
        const std::string& productId = builder.RewardEntity()->PurchaseId();
        if (productId.empty() || productId == DynamicPurchaseId) continue;
        std::optional<Engine::Decimal> price;
        // Called outside a try, so a throw leaves the loop; prices written before it stay.
        if (!onFailure) {
            price = getPrice(productId);
        } else {
            try {
                price = getPrice(productId);
            } catch (const std::exception& error) {
                // If the second of three products throws, the first and third still get prices.
                // Only errors derived from std::exception are caught here.
                onFailure(*builder.RewardEntity(), error);
                continue;
            }
        }
        // No answer leaves the record's price as it was.
        if (price) builder.UpdatePrice(*price);
    }
}

}  // namespace Scripts::Rewards
