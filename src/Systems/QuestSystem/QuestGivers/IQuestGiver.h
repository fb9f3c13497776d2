#pragma once
// A quest giver: adds its quest to the active list when its triggers match.
#include <cstdint>

namespace Systems::QuestSystem::QuestGivers {

class IQuestGiver {
public:
    virtual ~IQuestGiver() = default;
    virtual std::int32_t QuestID() const = 0;
    virtual void SetQuestID(std::int32_t id) = 0;
    virtual void CheckTriggers() = 0;
};

}  // namespace Systems::QuestSystem::QuestGivers
