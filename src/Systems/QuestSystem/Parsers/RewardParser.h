#pragma once
// Turns a reward record's type and raw value into a typed reward, made through the container.
// "Coins", "Exp", "Item" and "Quest" are the known types (compared exactly); any other is logged as
// "Incorrect reward type X!" and answers none. Coins, experience and quest rewards take a whole
// number (a JSON number or a decimal text; none is 0), the item reward a text "id|count"; a value
// that does not convert is logged and the reward is left out.
#include <memory>
#include <string>

#include "Systems/QuestSystem/Rewards/RewardItem.h"
#include "engine/inject/Container.h"
#include "engine/types/AnyValue.h"

namespace Systems::QuestSystem::Parsers {

class RewardParser {
public:
    void Construct(std::shared_ptr<Engine::Inject::Container> container) { _container = container; }

    std::shared_ptr<Rewards::RewardItem> GetReward(const std::string& rewardType, const Engine::AnyValue& value);

private:
    std::weak_ptr<Engine::Inject::Container> _container;
};

}  // namespace Systems::QuestSystem::Parsers
