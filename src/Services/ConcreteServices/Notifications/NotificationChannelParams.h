#pragma once
// A notification channel as the back-end receives it, and its light, vibration and sound parts.
#include <string>
#include <vector>

#include "Services/ConcreteServices/Notifications/NotificationEnums.h"
#include "engine/math/Color.h"

namespace Services::ConcreteServices {

struct NotificationLight {
    bool IsEnabled = false;
    int LightOnMs = 0;
    int LightOffMs = 0;
    Engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};

    explicit operator bool() const { return IsEnabled; }
};

struct NotificationVibrate {
    // Milliseconds; an empty pattern means no vibration.
    std::vector<int> Vibrations;

    bool HasVibrations() const { return !Vibrations.empty(); }
    explicit operator bool() const { return HasVibrations(); }
    // The values joined with commas; empty without vibrations.
    std::string ToString() const;

    // With vibrations on both sides, equal when the positions both patterns have hold the same
    // values (the shorter decides); otherwise equal only when neither has vibrations.
    friend bool operator==(const NotificationVibrate& a, const NotificationVibrate& b);
};

struct NotificationSound {
    NotificationSound() = default;
    NotificationSound(std::string sound) : Sound(std::move(sound)) {}  // NOLINT: converts from a text

    std::string Sound;

    // Not empty and not only blanks.
    bool HasSound() const;
    explicit operator bool() const { return HasSound(); }
    std::string ToString() const { return HasSound() ? Sound : std::string(); }
};

struct NotificationChannelParams {
    std::string Name;
    bool CanByPassDontDisturb = false;
    std::string Description;
    ::Services::ConcreteServices::NotificationLight NotificationLight;
    ::Services::ConcreteServices::NotificationVibrate NotificationVibrate;
    ::Services::ConcreteServices::Importance Importance = ::Services::ConcreteServices::Importance::None;
    ::Services::ConcreteServices::LockScreenVisibility LockScreenVisibility =
        ::Services::ConcreteServices::LockScreenVisibility::Private;
    ::Services::ConcreteServices::NotificationSound NotificationSound;
    bool CanShowBadge = false;
};

}  // namespace Services::ConcreteServices
