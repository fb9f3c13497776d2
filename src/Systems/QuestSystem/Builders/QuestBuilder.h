#pragma once
// Builds the live quest of a definition: the definition's rewards are replaced (in place) by the
// typed rewards the parser makes of them, leaving out those it does not know.
#include <memory>

#include "Systems/QuestSystem/Parsers/RewardParser.h"
#include "Systems/QuestSystem/QuestUnit.h"

namespace Systems::QuestSystem::Builders {

class QuestBuilder {
public:
    void Construct(std::shared_ptr<Parsers::RewardParser> rewardParser) { _rewardParser = std::move(rewardParser); }

    std::shared_ptr<QuestUnit> GetQuest(Configurations::QuestConfig& definition);

private:
    std::shared_ptr<Parsers::RewardParser> _rewardParser;
};

}  // namespace Systems::QuestSystem::Builders
