#pragma once
// A general reward panel: one or several rewards' items rarest first, at most viewLimit tiles (the
// last one the overflow tile "+N" when there are more, except for a limit of 1), the remaining slots
// filled with empty tiles when NeedAddVoidItems is set.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Import/Rewards/RewardAssetsCollection.h"
#include "Game/Import/Rewards/RewardItem.h"
#include "Game/Import/Rewards/Views/AbstractRewardsUIElement.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Game/Import/Rewards/Views/RewardItemView.h"
#include "Game/Import/Rewards/Views/RewardLastView.h"
#include "Game/Import/Rewards/Views/RewardTiles.h"
#include "Game/UI/ItemDescriptionController.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Scripts::Shop::Views::Reward {

class RewardsUIElement : public AbstractRewardsUIElement,
                         public Architecture::Core::View::IControllerHandler<Game::UI::ItemDescriptionController>,
                         public Architecture::Core::View::IControllerHandler<ItemController> {
public:
    Engine::Ref<RewardItemView> _firstRewardViewPrefab;
    Engine::Ref<RewardItemView> _rewardsViewPrefab;
    Engine::Ref<RewardLastView> _lastRewardViewPrefab;
    bool NeedAddVoidItems = true;
    std::int32_t viewLimit = 0;
    Engine::Ref<Engine::Transform> firstRewardRoot;
    Engine::Ref<Engine::Transform> rewardsRoot;
    std::shared_ptr<::RewardAssetsCollection> _rewardAssetsCollection;
    std::vector<std::shared_ptr<Engine::Sprite>> _rareAssetsCollection;  // not read

    Game::UI::ItemDescriptionController* _itemsUIEventController() const {
        return IControllerHandler<Game::UI::ItemDescriptionController>::Controller();
    }
    ItemController* _itemController() const { return IControllerHandler<ItemController>::Controller(); }

    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
    void InitializeRewards(const std::vector<std::int32_t>& rewardIds, std::int32_t offerId);
    void SetViewLimit(std::int32_t max) { viewLimit = max; }

    const std::vector<Engine::Ref<RewardAsset>>& Spawned() const { return _spawned; }

protected:
    using AbstractRewardsUIElement::Initialize;
    void Initialize() override;

private:
    void SortAndSpawn();

    std::vector<Engine::Ref<RewardAsset>> _spawned;
    std::vector<Scripts::Rewards::RewardItem> _rewardItems;
};

ENGINE_TYPE(RewardsUIElement, "Scripts.Shop.Views.Reward.RewardsUIElement").Base<AbstractRewardsUIElement>();

}  // namespace Scripts::Shop::Views::Reward
