#pragma once
// Re-schedules the daily come-back reminder on its first frame: cancel by placement id, then
// schedule under the same id, so it fires a day after the latest launch.
#include "engine/core/Component.h"

namespace Services::ConcreteServices {

class LocalNotificationScheduler : public Engine::Component {
public:
    static constexpr float dayLong = 86400.0f;
    static constexpr const char* DailyLaunchNotification = "daily_launch_notification";
    static constexpr const char* Title = "Your high score beated!";
    static constexpr const char* Message = "Come back to regain leadership!";

    void OnStart() override;
};

}  // namespace Services::ConcreteServices
