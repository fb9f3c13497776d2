#pragma once
// An achievement's stored state: {"ProcessorData": <number>, "IsCompleted": <bool>}, in that order.
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Achievements {

struct AchievementData {
    float ProcessorData = 0.0f;
    bool IsCompleted = false;
};

ENGINE_TYPE(AchievementData, "Patterns.Portable.Achievements.AchievementData")
    .Field("ProcessorData", &AchievementData::ProcessorData)
    .Field("IsCompleted", &AchievementData::IsCompleted);

}  // namespace Patterns::Portable::Achievements
