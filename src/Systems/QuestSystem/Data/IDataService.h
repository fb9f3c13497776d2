#pragma once
// Where the quest definitions and the givers come from.
#include <functional>
#include <memory>
#include <vector>

#include "Systems/QuestSystem/Configurations/QuestConfig.h"
#include "Systems/QuestSystem/Configurations/QuestGiverConfig.h"

namespace Systems::QuestSystem::Data {

using QuestConfigList = std::shared_ptr<const std::vector<std::shared_ptr<Configurations::QuestConfig>>>;
using QuestGiverList = std::shared_ptr<const std::vector<std::shared_ptr<Configurations::QuestGiverConfig>>>;

class IDataService {
public:
    virtual ~IDataService() = default;
    // Fills both lists, then calls onComplete (when given) before returning. A document that cannot
    // be read leaves both lists absent, logs one error and does not call onComplete.
    virtual void Load(QuestConfigList& quests, QuestGiverList& givers, const std::function<void()>& onComplete) = 0;
};

}  // namespace Systems::QuestSystem::Data
