#pragma once
// The phone's local-notification interface as the game's back-ends use it: channels, scheduling by
// fire time, status, cancelling and the posting permission.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/DateTime.h"

namespace Platform {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

// A channel as the platform keeps it. Importance and visibility carry the platform's numbers.
struct LocalChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string Group;
    int Importance = 0;
    int LockScreenVisibility = 0;
    bool CanBypassDnd = false;
    bool CanShowBadge = false;
    bool EnableLights = false;
    bool EnableVibration = false;
    // Whether the user left the channel switched on.
    bool Enabled = true;
    std::vector<std::int64_t> VibrationPattern;  // milliseconds
};

// One notification as the platform receives it. A fire time of kind UTC is an instant; a local or
// unspecified one is read as device local time.
struct LocalNotification {
    std::string Title;
    std::string Text;
    Engine::DateTime FireTime;
    std::optional<Engine::TimeSpan> RepeatInterval;
    int Style = 0;
    std::string SmallIcon;
    std::string LargeIcon;
    std::optional<Engine::Color> Color;
    std::string Group;
    int GroupAlertBehaviour = 0;
    bool GroupSummary = false;
    bool ShouldAutoCancel = false;
    std::string SortKey;
    bool ShowInForeground = false;
    bool UsesStopwatch = false;
    int Number = 0;
    bool ShowTimestamp = false;
    std::optional<Engine::DateTime> CustomTimestamp;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual bool HasPermission(const std::string& permission) = 0;
    // Asks the user; the answer comes later (the call does not wait for it).
    virtual void RequestPermission(const std::string& permission) = 0;

    virtual std::vector<LocalChannel> Channels() = 0;
    // Registers or overwrites the channel with this id.
    virtual void RegisterChannel(const LocalChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    // Schedules the notification and answers its new id.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    // Schedules it under the given id, replacing whatever that id holds.
    virtual void SendWithId(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    virtual NotificationStatus Status(int id) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    // Scheduled and displayed.
    virtual void CancelAll() = 0;
};

}  // namespace Platform
