#pragma once
// A channel as configured. Converts to the parameters the back-end receives: white light with the
// configured switch and times, and always the vibration pattern 0, 100, 100, 100.
#include <string>

#include "Services/ConcreteServices/Notifications/NotificationChannelParams.h"

namespace Services::ConcreteServices {

struct NotificationChannelConfig {
    static constexpr const char* DefaultDescription = "For general notifications";

    NotificationChannelConfig() = default;
    // The defaults of a general channel: high importance, public, badge shown, light off, no sound.
    explicit NotificationChannelConfig(std::string name);

    std::string Name;
    bool CanByPassDontDisturb = false;
    std::string Description;
    bool NotificationLightIsEnabled = false;
    int NotificationLightOnMS = 0;
    int NotificationLightOffMS = 0;
    std::string NotificationSound;
    ::Services::ConcreteServices::Importance Importance = ::Services::ConcreteServices::Importance::High;
    ::Services::ConcreteServices::LockScreenVisibility LockScreenVisibility =
        ::Services::ConcreteServices::LockScreenVisibility::Public;
    bool CanShowBadge = true;

    NotificationChannelParams ToParams() const;
    operator NotificationChannelParams() const { return ToParams(); }  // NOLINT: converts like the config it is
};

}  // namespace Services::ConcreteServices
