#pragma once
// Player level: on PlayerLevelManager::OnLevelUp(level) the level truncated to a whole number goes to
// LevelUp (no currencies), then "Player" / "Exp.AveragePerLevel" = the average experience per second
// of the level just left and "Player" / "Exp.AveragePerSession" = that of the session, as invariant
// float text (a statistic without data gives its own value, 0 or "NaN").
#include "Wrappers/Analytics/Modules/AbstractAnalyticsModule.h"

namespace Wrappers::Analytics {

class PlayerAnalyticsModule : public AbstractAnalyticsModule {
public:
    using AbstractAnalyticsModule::AbstractAnalyticsModule;
    void Subscribe() override { Wire(true); }
    void Unsubscribe() override { Wire(false); }
    void OnLevelUp(float level);

private:
    void Wire(bool on);
    Engine::EventToken levelUp_;
};

}  // namespace Wrappers::Analytics
