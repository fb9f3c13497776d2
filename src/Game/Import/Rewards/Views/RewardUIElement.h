#pragma once
// One item position of a reward: Initialize(reward, position, offer) passes to the nested elements.
// SpriteRewardUIElement shows the item's icon; UnpackLootboxRewardUIElement opens a lootbox item
// (ADD_LOOTBOX whose ItemName is a reward id) into its nested panel.
#include <cstdint>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Scripts::Shop::Views::Reward {
class RewardsUIElement;
}
namespace Scripts::Offers::MVC::Controllers {
class OffersController;
}

class RewardUIElement : public Architecture::Core::View::UIControllerParent,
                        public Architecture::Core::View::IControllerHandler<RewardsController> {
public:
    std::vector<Engine::Ref<RewardUIElement>> _rewardUIElements;

    RewardsController* rewardsController() const {
        return Architecture::Core::View::IControllerHandler<RewardsController>::Controller();
    }

    virtual void Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId);

protected:
    using UIControllerParent::Initialize;
    // The item at the position, or none (logged) for a position beyond the reward's items.
    const Scripts::Rewards::RewardItem* ItemAt(std::int32_t rewardsId, std::int32_t position) const;
};

class SpriteRewardUIElement
    : public RewardUIElement,
      public Architecture::Core::View::IControllerHandler<Scripts::Shop::Views::Reward::ItemController> {
public:
    Engine::Ref<Engine::Image> _image;
    // The offers controller of the element's offer; not read.
    Engine::Ref<Scripts::Offers::MVC::Controllers::OffersController> Controller;

    using RewardUIElement::Initialize;
    void Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId) override;
    Scripts::Shop::Views::Reward::ItemController* _itemController() const {
        return IControllerHandler<Scripts::Shop::Views::Reward::ItemController>::Controller();
    }
};

class UnpackLootboxRewardUIElement : public RewardUIElement {
public:
    Engine::Ref<Scripts::Shop::Views::Reward::RewardsUIElement> _rewardsUIElement;

    using RewardUIElement::Initialize;
    void Initialize(std::int32_t rewardsId, std::int32_t rewardId, std::int32_t offerId) override;
};

ENGINE_TYPE(RewardUIElement, "RewardUIElement").Base<Architecture::Core::View::UIControllerParent>();
ENGINE_TYPE(SpriteRewardUIElement, "SpriteRewardUIElement").Base<RewardUIElement>();
ENGINE_TYPE(UnpackLootboxRewardUIElement, "UnpackLootboxRewardUIElement").Base<RewardUIElement>();
