#pragma once
// The base of the reward panels: InitializeReward records the reward and passes it to the nested
// panels, in list order.
#include <cstdint>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"

class AbstractRewardsUIElement : public Architecture::Core::View::UIControllerParent,
                                 public Architecture::Core::View::IControllerHandler<RewardsController> {
public:
    std::vector<Engine::Ref<AbstractRewardsUIElement>> _rewardsUIElements;
    std::int32_t RewardID = 0;

    RewardsController* rewardsController() const {
        return Architecture::Core::View::IControllerHandler<RewardsController>::Controller();
    }

    virtual void InitializeReward(std::int32_t rewardId, std::int32_t offerId);

protected:
    // The rewards model through the controller, or none.
    Scripts::Rewards::RewardsModel* RewardsModel() const {
        auto* controller = rewardsController();
        return controller ? controller->Model() : nullptr;
    }
};

ENGINE_TYPE(AbstractRewardsUIElement, "AbstractRewardsUIElement").Base<Architecture::Core::View::UIControllerParent>();
