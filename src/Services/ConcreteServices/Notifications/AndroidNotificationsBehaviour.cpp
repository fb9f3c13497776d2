/*
 * Translates the game's channels and notifications into the platform's types and keeps a table of
 * known channels beside the platform's own. Initialize fills the table from the platform, and
 * Create and RemoveChannel then change both together. Send consults only the table, so Initialize
 * should run before channels from an earlier run are used.
 */
#include "Services/ConcreteServices/Notifications/AndroidNotificationsBehaviour.h"

#include <stdexcept>

#include "Services/ConcreteServices/Notifications/NotImplementedException.h"
#include "platform/Notifications/NotificationCenter.h"

namespace Services::ConcreteServices {

AndroidNotificationsBehaviour::AndroidNotificationsBehaviour()
    : AndroidNotificationsBehaviour(Platform::NotificationCenter::Default()) {}

// The pointer is used without a null test everywhere, so a real object must be passed.
AndroidNotificationsBehaviour::AndroidNotificationsBehaviour(std::shared_ptr<Platform::ILocalNotifications> platform)
    : platform_(std::move(platform)) {}

Engine::Task<void> AndroidNotificationsBehaviour::Initialize() {
    // The answer to the request is not awaited; the channels are read whether or not permission is
    // granted.
    if (!platform_->HasPermission(PostNotificationsPermission))
        platform_->RequestPermission(PostNotificationsPermission);
    // Light times, light colour and sound are not read back and keep their defaults. That does not
    // disturb Create, because SameChannel ignores them.
    for (const auto& channel : platform_->Channels()) {
        NotificationChannelParams p;
        p.Name = channel.Name;
        p.CanByPassDontDisturb = channel.CanBypassDnd;
        p.Description = channel.Description;
        p.NotificationLight.IsEnabled = channel.Enabled;
        for (auto ms : channel.VibrationPattern) p.NotificationVibrate.Vibrations.push_back(static_cast<int>(ms));
        p.Importance = static_cast<Importance>(channel.Importance);
        p.LockScreenVisibility = static_cast<LockScreenVisibility>(channel.LockScreenVisibility);
        p.CanShowBadge = false;
        _channels[channel.Id] = std::move(p);
    }
    platform_->CancelAllDisplayed();
    co_return;
}

bool AndroidNotificationsBehaviour::SameChannel(const NotificationChannelParams& a,
                                                const NotificationChannelParams& b) {
    // Vibration patterns compare only over their common length, so {0, 100} counts as equal to {0,
    // 100, 100, 100}, while an empty pattern equals only another empty one.
    return a.NotificationLight.IsEnabled == b.NotificationLight.IsEnabled &&
           a.NotificationVibrate == b.NotificationVibrate && a.CanByPassDontDisturb == b.CanByPassDontDisturb &&
           a.Description == b.Description && a.Importance == b.Importance && a.Name == b.Name &&
           a.LockScreenVisibility == b.LockScreenVisibility && a.CanShowBadge == b.CanShowBadge;
}

// An unknown id is added and registered, a known id with equal parameters does nothing, and a
// known id with different ones is replaced.
void AndroidNotificationsBehaviour::Create(const std::string& id, const NotificationChannelParams& channelParams) {
    auto it = _channels.find(id);
    if (it != _channels.end()) {
        if (SameChannel(it->second, channelParams)) return;
        it->second = channelParams;
        // The old channel must go before Register runs; in the opposite order this call would
        // delete the new one, since both share the id.
        platform_->DeleteChannel(id);
    } else {
        _channels.emplace(id, channelParams);
    }
    Register(id, channelParams);
}

// The enums cross as plain integers here and are cast back in Initialize, so their values must
// agree with the platform's in both directions.
void AndroidNotificationsBehaviour::Register(const std::string& id, const NotificationChannelParams& p) {
    Platform::LocalChannel channel;
    channel.Id = id;
    channel.Name = p.Name;
    channel.Description = p.Description;
    channel.Importance = static_cast<int>(p.Importance);
    channel.CanBypassDnd = p.CanByPassDontDisturb;
    channel.CanShowBadge = p.CanShowBadge;
    channel.EnableLights = p.NotificationLight.IsEnabled;
    // Vibration has no switch of its own: a non-empty pattern turns it on.
    channel.EnableVibration = p.NotificationVibrate.HasVibrations();
    for (int ms : p.NotificationVibrate.Vibrations) channel.VibrationPattern.push_back(ms);
    channel.LockScreenVisibility = static_cast<int>(p.LockScreenVisibility);
    platform_->RegisterChannel(channel);
}

Platform::LocalNotification AndroidNotificationsBehaviour::ToPlatform(const NotificationParams& n) {
    Platform::LocalNotification p;
    p.Title = n.Title;
    p.Text = n.Message;
    p.FireTime = n.FireTime;
    p.RepeatInterval = n.Repeat;
    p.Style = static_cast<int>(n.Style);
    p.SmallIcon = n.SmallIcon;
    p.Color = n.Color;
    p.LargeIcon = n.LargeIcon;
    p.Group = n.Group;
    p.GroupAlertBehaviour = static_cast<int>(n.GroupAlertBehaviours);
    p.GroupSummary = n.GroupSummary;
    p.ShouldAutoCancel = n.ShouldAutoCancel;
    p.SortKey = n.SortKey;
    p.ShowInForeground = n.ShowInForeground;
    p.UsesStopwatch = n.UsesStopwatch;
    p.Number = n.Number;
    p.ShowTimestamp = n.ShowTimestamp;
    // Copied only when set, so otherwise the platform type's own default stands.
    if (n.CustomTimestamp) p.CustomTimestamp = n.CustomTimestamp;
    return p;
}

// Always throws; Resend is the call that works with an id the caller already has.
int AndroidNotificationsBehaviour::Send(int, const std::string&, const NotificationParams&) {
    throw NotImplementedException();
}

int AndroidNotificationsBehaviour::Send(const std::string& channelID, const NotificationParams& notificationParams) {
    // Checked against the table before the platform is touched, so an unknown channel fails here
    // and nothing is sent.
    if (!HasChannel(channelID)) throw std::runtime_error("Channel not created");
    return platform_->Send(ToPlatform(notificationParams), channelID);
}

int AndroidNotificationsBehaviour::Resend(int id, const std::string& channelId,
                                          const NotificationParams& notificationParams) {
    // Callers must keep the returned id. If 7 was already delivered, the platform assigns a new id
    // and that is returned; if 7 is in any other state, it is sent under 7 and 7 comes back.
    if (platform_->Status(id) == Platform::NotificationStatus::Delivered)
        return platform_->Send(ToPlatform(notificationParams), channelId);
    platform_->SendWithId(ToPlatform(notificationParams), channelId, id);
    return id;
}

void AndroidNotificationsBehaviour::RemoveChannel(const std::string& id) {
    // The platform is called only if the id was in the table, so removing an unknown or already
    // removed channel does nothing.
    if (_channels.erase(id) > 0) platform_->DeleteChannel(id);
}

void AndroidNotificationsBehaviour::Remove(int id) { platform_->CancelScheduled(id); }

void AndroidNotificationsBehaviour::RemoveDisplayedOnly(int id) { platform_->CancelDisplayed(id); }

void AndroidNotificationsBehaviour::CancelAll() { platform_->CancelAll(); }

}  // namespace Services::ConcreteServices
