/*
 * Builds a channel's back-end parameters from its configured values, filling in the parts that
 * cannot be configured.
 */
#include "Services/ConcreteServices/Notifications/NotificationChannelConfig.h"

namespace Services::ConcreteServices {

NotificationChannelConfig::NotificationChannelConfig(std::string name)
    : Name(std::move(name)), Description(DefaultDescription) {}

NotificationChannelParams NotificationChannelConfig::ToParams() const {
    NotificationChannelParams p;
    p.Name = Name;
    p.CanByPassDontDisturb = CanByPassDontDisturb;
    p.Description = Description;
    p.NotificationLight.IsEnabled = NotificationLightIsEnabled;
    p.NotificationLight.LightOnMs = NotificationLightOnMS;
    p.NotificationLight.LightOffMs = NotificationLightOffMS;
    p.NotificationLight.Color = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Alternates pause and buzz in milliseconds: start at once, buzz 100, pause 100, buzz 100. As
    // it is never empty, HasVibrations holds for each converted channel.
    p.NotificationVibrate.Vibrations = {0, 100, 100, 100};
    p.Importance = Importance;
    p.LockScreenVisibility = LockScreenVisibility;
    // Qualified because the member of the same name hides the type.
    p.NotificationSound = ::Services::ConcreteServices::NotificationSound(NotificationSound);
    p.CanShowBadge = CanShowBadge;
    return p;
}

}  // namespace Services::ConcreteServices
