#pragma once
// A window listing every item of a reward in a grid, the last row completed with empty tiles; its
// close button hides it and destroys the tiles. Nothing opens it yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "Game/Import/Rewards/RewardItem.h"
#include "Game/Import/Rewards/RewardsController.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "Game/Import/Rewards/Views/RewardItemView.h"
#include "Game/UI/ItemDescriptionController.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"

namespace Patterns::Scripts::Offers::MVC::Views {

class RewardAdditionalItemsUIController
    : public Architecture::Core::View::UIController,
      public Architecture::Core::View::IControllerHandler<RewardsController>,
      public Architecture::Core::View::IControllerHandler<Game::UI::ItemDescriptionController>,
      public Architecture::Core::View::IControllerHandler<::Scripts::Shop::Views::Reward::ItemController> {
public:
    using RewardItem = ::Scripts::Rewards::RewardItem;

    Engine::Ref<Engine::GridLayoutGroup> grid;
    Engine::Ref<Engine::Button> _closeButton;
    std::int32_t _limitItemsInLine = 4;

    RewardsController* _rewardsController() const { return IControllerHandler<RewardsController>::Controller(); }
    Game::UI::ItemDescriptionController* _itemsUIEventController() const {
        return IControllerHandler<Game::UI::ItemDescriptionController>::Controller();
    }
    ::Scripts::Shop::Views::Reward::ItemController* _itemController() const {
        return IControllerHandler<::Scripts::Shop::Views::Reward::ItemController>::Controller();
    }

    // The view limit is not used.
    void OpenWindow(std::int32_t rewardId, std::int32_t viewLimit);
    void OpenWindow(const std::vector<RewardItem>& items, std::int32_t viewLimit);
    void CloseWindow();
    void DestroyRewardList();

    const std::vector<Engine::Ref<RewardItemView>>& Spawned() const { return _spawned; }

protected:
    // Takes the tile template and the void sprite, the row length from the grid, and hides the
    // window (without the base step).
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SpawnRewardList(std::int32_t rewardId, std::int32_t viewLimit);
    void SpawnRewardList(const std::vector<RewardItem>& items, std::int32_t viewLimit);

    Engine::Ref<RewardItemView> _rewardPrefab;
    std::shared_ptr<Engine::Sprite> _voidSprite;  // not read
    std::vector<Engine::Ref<RewardItemView>> _spawned;
    Engine::EventToken closeToken_;
};

ENGINE_TYPE(RewardAdditionalItemsUIController, "Patterns.Scripts.Offers.MVC.Views.RewardAdditionalItemsUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Patterns::Scripts::Offers::MVC::Views
