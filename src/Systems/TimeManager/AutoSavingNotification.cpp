/*
 * Keeps at most one remembered notification per key by storing its id as text, both in memory and
 * in the preferences. Create and Delete each cancel the remembered notification before they
 * replace or erase its id.
 */
#include "Systems/TimeManager/AutoSavingNotification.h"

#include "Services/ConcreteServices/Notifications/NotificationChannelConfig.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Invariant.h"

using Engine::Prefs;
using namespace Services::ConcreteServices;

namespace Systems::TimeManager {

AutoSavingNotification::AutoSavingNotification(std::shared_ptr<NotificationService> notification, std::string saveKey)
    : SaveKey(std::move(saveKey)), Service(std::move(notification)) {
    Engine::Debug::Log("[AutoSavingTime] Create Event " + SaveKey);
}

const std::string& AutoSavingNotification::NotificationId() {
    // An empty string means not loaded, so the store is asked again on each call until an id is
    // found.
    if (_notificationId.empty() && Prefs::HasKey(SaveKey)) _notificationId = Prefs::GetString(SaveKey);
    return _notificationId;
}

void AutoSavingNotification::SetNotificationId(const std::string& value) {
    _notificationId = value;
    Prefs::SetString(SaveKey, value);
}

void AutoSavingNotification::CancelStored() {
    // An empty or non-numeric id parses to nothing, and no cancellation is sent.
    if (auto id = Engine::Invariant::ParseInt32(NotificationId())) Service->Remove(*id);
}

void AutoSavingNotification::Create(const std::string& title, const std::string& message, double seconds) {
    NotificationParams notification;
    notification.Title = title;
    notification.Message = message;
    notification.FireTime = Engine::DateTime::Now().AddSeconds(seconds);
    // Cancelling must come before SetNotificationId, which overwrites the only record of the old
    // id.
    CancelStored();
    if (!Service->HasChannel(ChannelId)) Service->Create(ChannelId, NotificationChannelConfig(ChannelId));
    const int id = Service->Send(ChannelId, notification);
    SetNotificationId(Engine::Invariant::FormatInt(id));
}

void AutoSavingNotification::Delete() {
    Engine::Debug::LogWarning("[TimeEvent] Timer Delete " + SaveKey);
    // Reads the stored id first, so a reminder scheduled by an earlier run is cancelled too.
    CancelStored();
    // Both copies must go: a leftover cached id would still be returned by NotificationId.
    Prefs::DeleteKey(SaveKey);
    _notificationId.clear();
}

}  // namespace Systems::TimeManager
