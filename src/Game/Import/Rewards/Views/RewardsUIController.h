#pragma once
// The reward panel of an offer view: the reward's tiles rarest first (at most viewLimit, the last
// one the overflow tile "+N" when there are more), and its ribbon, discount and prices, which follow
// the live record's price while the panel is enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Import/Rewards/PriceController.h"
#include "Game/Import/Rewards/RewardEntity.h"
#include "Game/Import/Rewards/Views/AbstractRewardsUIElement.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Game/Import/Rewards/Views/RewardItemView.h"
#include "Game/Import/Rewards/Views/RewardLastView.h"
#include "Game/Import/Rewards/Views/RewardTiles.h"
#include "Game/UI/ItemDescriptionController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Decimal.h"
#include "engine/ui/Text.h"

namespace Scripts::Rewards {

class RewardsUIController : public AbstractRewardsUIElement,
                            public Architecture::Core::View::IControllerHandler<Game::UI::ItemDescriptionController>,
                            public Architecture::Core::View::IControllerHandler<PriceController>,
                            public Architecture::Core::View::IControllerHandler<Shop::Views::Reward::ItemController> {
public:
    Engine::Ref<Engine::Transform> rewardsRoot;
    Engine::Ref<Engine::Transform> ThreeSlotContent;
    Engine::Ref<Engine::Transform> SixSlotContent;
    Engine::Ref<Engine::SceneObject> discountRibbon;
    Engine::Ref<Patterns::Portable::UI::UISlot::TextUIModule> discountRibbonText;
    Engine::Ref<Engine::SceneObject> discountPanel;
    Engine::Ref<Engine::Text> offerDiscount;
    Engine::Ref<Engine::Text> offerPrice;
    Engine::Ref<Engine::Text> offerOldPrice;
    std::int32_t viewLimit = 8;
    Engine::Ref<Engine::Transform> firstRewardRoot;
    Engine::Ref<Engine::SceneObject> sparks1;
    Engine::Ref<Engine::SceneObject> sparks2;
    std::string LableLocalizeKey;

    Game::UI::ItemDescriptionController* _itemsUIEventController() const {
        return IControllerHandler<Game::UI::ItemDescriptionController>::Controller();
    }
    Shop::Views::Reward::ItemController* _itemController() const {
        return IControllerHandler<Shop::Views::Reward::ItemController>::Controller();
    }
    PriceController* _priceController() const { return IControllerHandler<PriceController>::Controller(); }

    void InitializeReward(std::int32_t rewardId, std::int32_t offerId) override;
    // Shows the items as given (no sorting, no price).
    void Initialize(const std::vector<RewardItem>& items);
    void UpdatePrice(Engine::Decimal price);

    const std::vector<Engine::Ref<RewardAsset>>& Spawned() const { return _spawned; }

protected:
    using AbstractRewardsUIElement::Initialize;
    // The base step, then the four templates of the model's asset collection.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void ClearTiles() { RewardTiles::Clear(_spawned); }
    void Spawn(const std::vector<RewardItem>& items);

    Engine::Ref<RewardItemView> _firstRewardViewPrefab;
    Engine::Ref<RewardItemView> _rewardsViewPrefab;
    Engine::Ref<RewardItemView> _newRewardsViewPrefab;
    Engine::Ref<RewardLastView> _lastRewardViewPrefab;
    std::vector<Engine::Ref<RewardAsset>> _spawned;
    std::shared_ptr<RewardEntity> _rewardEntity;
};

ENGINE_TYPE(RewardsUIController, "Scripts.Rewards.RewardsUIController").Base<AbstractRewardsUIElement>();

}  // namespace Scripts::Rewards
