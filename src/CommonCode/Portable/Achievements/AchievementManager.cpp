/*
 * Listens to the class-wide achievement event while enabled and turns each raise into a list
 * insertion or removal, so achievements need no reference to a manager.
 */
#include "CommonCode/Portable/Achievements/AchievementManager.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Achievements {

ENGINE_TYPE(AchievementManager, "Patterns.Portable.Achievements.AchievementManager");

void AchievementManager::OnEnable() {
    if (!instance_) instance_ = this;
    Achievement::OnAchievementEnabled().Add(this, &AchievementManager::OnAchievementEnabled);
}

void AchievementManager::OnDisable() {
    // A second manager leaves the first one's claim in place when it is disabled.
    if (instance_ == this) instance_ = nullptr;
    Achievement::OnAchievementEnabled().Remove(this, &AchievementManager::OnAchievementEnabled);
}

void AchievementManager::OnAchievementEnabled(Achievement* achievement, bool enabled) {
    if (enabled)
        AddModule(achievement);
    else
        RemoveModule(achievement);
}

}  // namespace Patterns::Portable::Achievements
