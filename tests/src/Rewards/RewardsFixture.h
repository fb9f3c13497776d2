#pragma once
// Reward rows for tests, and a rewards model fed with them before its first frame.
#include <memory>
#include <string>
#include <vector>

#include "Game/Import/Rewards/RewardsModel.h"
#include "engine/core/SceneObject.h"

namespace RewardsTests {

using Scripts::Rewards::ActionType;
using Scripts::Rewards::RewardItem;
using Scripts::Rewards::RewardsModel;

inline std::shared_ptr<RewardConfig> Config(int id, CurrencyType currency, float discount, std::string purchaseId,
                                            RewardType type = RewardType::PACK) {
    auto c = std::make_shared<RewardConfig>();
    c->RewardId = id;
    c->Currency = currency;
    c->RewardType = type;
    c->Discount = discount;
    c->PurchaseId = std::move(purchaseId);
    return c;
}

inline std::shared_ptr<RewardItem> Item(int rewardId, std::string name, int count, Rare rare,
                                        ActionType action = ActionType::ADD_ITEM) {
    auto i = std::make_shared<RewardItem>();
    i->RewardId = rewardId;
    i->ItemName = std::move(name);
    i->Count = count;
    i->Rare = rare;
    i->ActionType = action;
    i->Chance = 1.0f;
    return i;
}

// A model on its own object, fed with the rows (replacing whatever the root's balance gave it); its
// records are built on the next frame.
inline RewardsModel* MakeModel(const std::vector<std::shared_ptr<RewardConfig>>& configs,
                               const std::vector<std::shared_ptr<RewardItem>>& items) {
    auto* model = Engine::SceneObject::Create("Rewards")->AddComponent<RewardsModel>();
    model->InjectBalance(configs);
    model->InjectBalance(items);
    return model;
}

}  // namespace RewardsTests
