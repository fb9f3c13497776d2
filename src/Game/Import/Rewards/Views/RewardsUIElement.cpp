/*
 * Builds the tile row of a reward panel from the items of one or several rewards. InitializeReward
 * and InitializeRewards both gather the items into _rewardItems and hand over to SortAndSpawn,
 * which orders them, spawns the tiles and records them in _spawned, the list that the next call
 * clears. Initialize has to run first, because the tile templates are taken from the assets
 * collection there.
 */
#include "Game/Import/Rewards/Views/RewardsUIElement.h"

#include <algorithm>

#include "engine/log/Debug.h"

namespace Scripts::Shop::Views::Reward {

void RewardsUIElement::Initialize() {
    AbstractRewardsUIElement::Initialize();
    if (!_rewardAssetsCollection) {
        Engine::Debug::LogError("[RewardsUIElement] No RewardAssetsCollection: no tile templates", this);
        return;
    }
    _firstRewardViewPrefab = _rewardAssetsCollection->FirstRewardView();
    _rewardsViewPrefab = _rewardAssetsCollection->RewardView();
    _lastRewardViewPrefab = _rewardAssetsCollection->LastRewardView();
}

void RewardsUIElement::InitializeReward(std::int32_t rewardId, std::int32_t /*offerId*/) {
    RewardTiles::Clear(_spawned);
    auto* model = RewardsModel();
    _rewardItems = model ? model->GetItems(rewardId) : std::vector<Scripts::Rewards::RewardItem>{};
    SortAndSpawn();
}

void RewardsUIElement::InitializeRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t /*offerId*/) {
    RewardTiles::Clear(_spawned);
    _rewardItems.clear();
    if (auto* model = RewardsModel())
        for (std::int32_t id : rewardIds) {
            const auto& items = model->GetItems(id);
            _rewardItems.insert(_rewardItems.end(), items.begin(), items.end());
        }
    SortAndSpawn();
}

void RewardsUIElement::SortAndSpawn() {
    // std::sort is not stable, so items of equal Rare may come out in another order than the model
    // gave.
    std::sort(
        _rewardItems.begin(), _rewardItems.end(),
        [](const Scripts::Rewards::RewardItem& a, const Scripts::Rewards::RewardItem& b) { return a.Rare > b.Rare; });
    RewardTiles::Clear(_spawned);
    const int count = static_cast<int>(_rewardItems.size());
    for (int i = 0; i < count && i < viewLimit; ++i) {
        // With viewLimit 5 and 8 items, slots 0 to 3 show items and slot 4 shows "+4" (8 - 5 + 1),
        // which counts the item whose slot it takes.
        if (i == viewLimit - 1 && count > viewLimit && viewLimit != 1) {
            if (auto* last = RewardTiles::Spawn(_lastRewardViewPrefab.Get(), rewardsRoot.Get())) {
                last->Initialize("+" + std::to_string(count - viewLimit + 1), [] {});
                _spawned.emplace_back(last);
            }
            continue;
        }
        const bool first = i == 0 && viewLimit != 1 && firstRewardRoot;
        RewardItemView* tile = first ? RewardTiles::Spawn(_firstRewardViewPrefab.Get(), firstRewardRoot.Get())
                                     : RewardTiles::Spawn(_rewardsViewPrefab.Get(), rewardsRoot.Get());
        if (!tile) continue;
        // The tile keeps this callback, so it captures a Ref and resolves it on every call: a
        // panel that is gone gives null.
        Engine::Ref<RewardsUIElement> self(this);
        RewardTiles::SetUpItem(*tile, _rewardItems[static_cast<std::size_t>(i)], RewardsModel(),
                               ItemController::Controller(), [self] {
                                   auto* panel = self.Get();
                                   return panel ? panel->_itemsUIEventController() : nullptr;
                               });
        _spawned.emplace_back(tile);
    }
    if (!NeedAddVoidItems) return;
    // Counting starts at the tiles already spawned, the overflow tile included: 3 items with a
    // limit of 5 get 2 empty tiles.
    for (int i = static_cast<int>(_spawned.size()); i < viewLimit; ++i) {
        auto* tile = RewardTiles::Spawn(_rewardsViewPrefab.Get(), rewardsRoot.Get());
        if (!tile) break;
        tile->SetDescription("");
        tile->SetIcon(_rewardAssetsCollection ? _rewardAssetsCollection->VoidSprite() : nullptr);
        tile->SetRare(_rewardAssetsCollection ? _rewardAssetsCollection->RareVoidSprite() : nullptr);
        _spawned.emplace_back(tile);
    }
}

}  // namespace Scripts::Shop::Views::Reward
