#pragma once
// One quest definition as the quest document holds it; also the base of the live quest.
// Creation leaves Conditions absent (a quest read without them cannot be built) and puts the
// placeholder entries "key" = "value" and "TITLE" = "NAME" into the maps, which reading fills.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Systems/QuestSystem/Configurations/QuestCondition.h"
#include "Systems/QuestSystem/Rewards/RewardItem.h"

namespace Systems::QuestSystem::Configurations {

class QuestConfig {
public:
    virtual ~QuestConfig() = default;

    std::int32_t ID = 0;
    bool IsRepeatable = false;
    std::optional<std::vector<std::shared_ptr<QuestCondition>>> Conditions;
    std::vector<std::shared_ptr<Rewards::RewardItem>> Rewards;
    std::map<std::string, std::string> AdditionalData{{"key", "value"}};
    std::map<std::string, std::string> LocalizationKeys{{"TITLE", "NAME"}};
};

}  // namespace Systems::QuestSystem::Configurations
