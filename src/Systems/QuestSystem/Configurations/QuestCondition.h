#pragma once
// One condition of a quest. Its AdditionalData holds the document's parameters ("Count", "Name",
// ...) and, at run time, the progress the condition's observer writes; it is the only place a
// condition's progress lives. Shared (by pointer) between the definition and the live quest.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Systems/QuestSystem/Configurations/ActionType.h"

namespace Systems::QuestSystem::Configurations {

class QuestCondition {
public:
    virtual ~QuestCondition() = default;

    ActionType QuestAction = ActionType::Place;
    std::vector<std::int32_t> ObjectIDs;
    std::map<std::string, std::string> AdditionalData;

    // The "progress" entry, or "" when absent.
    virtual std::string GetProgress() const;
    // The "SpriteName" entry, or "" when absent.
    virtual std::string GetSpriteName() const;
};

}  // namespace Systems::QuestSystem::Configurations
