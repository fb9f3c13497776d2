#pragma once
// The list of enabled achievements. While enabled a manager lists each achievement as it is enabled
// and unlists it as it is disabled; the first manager enabled is `Instance()` until it is disabled.
#include "CommonCode/Patterns/Modularity/MonoList.h"
#include "CommonCode/Portable/Achievements/Achievement.h"
#include "engine/core/Ref.h"

namespace Patterns::Portable::Achievements {

class AchievementManager : public Modularity::MonoList<Achievement> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // None while no manager is enabled.
    static AchievementManager* Instance() { return instance_.Get(); }

private:
    void OnAchievementEnabled(Achievement* achievement, bool enabled);

    static inline Engine::Ref<AchievementManager> instance_;
};

}  // namespace Patterns::Portable::Achievements
