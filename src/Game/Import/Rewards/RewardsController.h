#pragma once
// Grants rewards. RewardEvent(id, amount) on the bus grants the reward's items `amount` times and
// then raises OnRewarded with its row (also for amount 0, and with the all-zero row for an id without
// a row).
//
// Before anything is granted every item's action is checked: a LOOTBOX reward, or a reward with an
// item whose action is outside ADD_ITEM (1) .. DISABLE_AD (14), grants nothing, logs one error and
// raises no OnRewarded. The grants go through the shop's grant-by-key table:
//   ADD_ITEM "ADD_ITEM" (inbox), ADD_GOLD "BUY_GOLD", REMOVE_ADS and DISABLE_AD "NO_ADS",
//   ADD_PREMIUM "PREM_ACC"; ADD_ITEM_TO_INVENTORY into the inventory, what does not fit into the
//   inbox. The other accepted actions grant nothing: "[RewardsController] No grant for " + name,
//   once per item.
// A grant changes the slot's open transaction and the wallet; the caller makes it durable.
#include <cstdint>
#include <optional>
#include <vector>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Import/Rewards/RewardConfig.h"
#include "Game/Import/Rewards/RewardEvent.h"
#include "Game/Import/Rewards/RewardItem.h"
#include "Game/Import/Rewards/RewardsModel.h"
#include "Game/Import/Rewards/Views/ItemController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

class RewardsController : public Architecture::Core::Controller::ControllerMono<Scripts::Rewards::RewardsModel> {
public:
    using RewardItem = Scripts::Rewards::RewardItem;

    Engine::Event<const RewardConfig&> OnRewarded;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    bool HasReward(std::int32_t rewardId) const;
    void AddReward(const RewardConfig& config);
    void AddReward(std::int32_t rewardID);
    void AddRewardItem(const RewardItem& item);

    // Rewards whose processing granted (OnRewarded raised) since creation.
    int Granted() const { return granted_; }

    void RewardEventHandler(Patterns::Scripts::Rewards::Events::RewardEvent& e);

private:
    // The items granted `amount` times; none when the reward was refused (nothing granted).
    std::optional<std::vector<RewardItem>> ProcessReward(const RewardConfig& config, std::int32_t amount);
    static bool IsAccepted(Scripts::Rewards::ActionType action);
    // Grants one item once; `warn` logs the no-grant warning of actions without a grant.
    static void GrantItem(const RewardItem& item, bool warn);

    Engine::Ref<Scripts::Rewards::RewardsModel> _rewardsModel;  // declared, never used: the model is Model()
    Engine::Ref<Scripts::Shop::Views::Reward::ItemController> _itemController;
    int granted_ = 0;
};

ENGINE_TYPE(RewardsController, "RewardsController").Implements<Architecture::Core::Controller::IController>();
