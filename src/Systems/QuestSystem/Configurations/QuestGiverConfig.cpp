/*
 * Registers a quest giver's two fields by name, which lets DummyDataService::ParseGivers read
 * givers from JSON.
 */
#include "Systems/QuestSystem/Configurations/QuestGiverConfig.h"

#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Configurations {

ENGINE_TYPE(QuestGiverConfig, "Systems.QuestSystem.Configurations.QuestGiverConfig")
    .Field("QuestID", &QuestGiverConfig::QuestID)
    .Field("Triggers", &QuestGiverConfig::Triggers);

}  // namespace Systems::QuestSystem::Configurations
