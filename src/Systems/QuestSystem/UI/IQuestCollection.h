#pragma once
// The quests one journal tab lists.
#include <memory>
#include <vector>

#include "Systems/QuestSystem/QuestUnit.h"

namespace Systems::QuestSystem::UI {

class IQuestCollection {
public:
    virtual ~IQuestCollection() = default;
    // A new list.
    virtual std::vector<std::shared_ptr<QuestUnit>> GetCollection() const = 0;
};

}  // namespace Systems::QuestSystem::UI
