#pragma once
// Turns a reward record's type and raw value into a typed reward, made through the container.
// "Coins", "Exp", "Item" and "Quest" are the known types (compared exactly); any other is logged as
// an error and answers none.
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
