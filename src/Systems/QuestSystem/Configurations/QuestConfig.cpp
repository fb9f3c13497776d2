/*
 * Registers the fields of a quest definition under the names they are looked up by.
 */
#include "Systems/QuestSystem/Configurations/QuestConfig.h"

#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Configurations {

// Conditions is an optional, so an absent list stays distinct from an empty one;
// DummyDataService::ParseQuests refuses the absent one.
ENGINE_TYPE(QuestConfig, "Systems.QuestSystem.Configurations.QuestConfig")
    .Field("ID", &QuestConfig::ID)
    .Field("IsRepeatable", &QuestConfig::IsRepeatable)
    .Field("Conditions", &QuestConfig::Conditions)
    .Field("Rewards", &QuestConfig::Rewards)
    .Field("AdditionalData", &QuestConfig::AdditionalData)
    .Field("LocalizationKeys", &QuestConfig::LocalizationKeys);

}  // namespace Systems::QuestSystem::Configurations
