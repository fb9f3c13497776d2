/*
 * Reads two optional entries of a condition's AdditionalData and registers the condition and its
 * two enums with the type registry by name.
 */
#include "Systems/QuestSystem/Configurations/QuestCondition.h"

#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Configurations {

namespace {
// Uses find because the map is const, and so that asking for a missing key does not insert an
// empty entry.
std::string EntryOr(const std::map<std::string, std::string>& data, const std::string& key) {
    auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
}
}  // namespace

std::string QuestCondition::GetProgress() const {
    return EntryOr(AdditionalData, Helpers::QuestConstants::ADDITIONAL_PROGRESS);
}

std::string QuestCondition::GetSpriteName() const {
    return EntryOr(AdditionalData, Helpers::QuestConstants::ADDITIONAL_SPRITE_NAME);
}

ENGINE_ENUM(ActionType, "Systems.QuestSystem.Configurations.ActionType", Place, Craft, Sleep, GetItem, Attack, Tame,
            OpenMenu, HasItem, Equip, Eat, HasWorkbench, Feed, Level, Unlock, Harvest, Parameter, Use, Timer);
ENGINE_ENUM(QuestState, "Systems.QuestSystem.Configurations.QuestState", Unknown, New, InProgress, Complete,
            RewardApplied, Failed);
// AdditionalData is registered as one map, so the run-time "progress" entry sits beside the
// document's own parameters such as "Count".
ENGINE_TYPE(QuestCondition, "Systems.QuestSystem.Configurations.QuestCondition")
    .Field("QuestAction", &QuestCondition::QuestAction)
    .Field("ObjectIDs", &QuestCondition::ObjectIDs)
    .Field("AdditionalData", &QuestCondition::AdditionalData);

}  // namespace Systems::QuestSystem::Configurations
