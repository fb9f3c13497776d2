/*
 * Sends one delayed notification per key and uses the key's preference entry as the mark that it
 * was already handled. Construction does the work: it looks for the mark, sets it, then builds the
 * message and hands it to the service on the "General" channel. Later objects with the same key
 * find the mark and stop early.
 */
#include "Systems/TimeManager/SavedNotification.h"

#include "Services/ConcreteServices/Notifications/NotificationChannelConfig.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"

using Engine::Prefs;
using namespace Services::ConcreteServices;

namespace Systems::TimeManager {

namespace {
// The notification service of the architecture root's services manager; none without a root.
std::shared_ptr<NotificationService> RootNotificationService() {
    auto* manager = Services::Core::CurrentServicesManager();
    return manager ? manager->GetService<NotificationService>() : nullptr;
}
}  // namespace

SavedNotification::SavedNotification(const std::string& key, const std::string& title, const std::string& message,
                                     double seconds)
    : SavedNotification(key, title, message, seconds, RootNotificationService()) {}

SavedNotification::SavedNotification(const std::string& key, const std::string& title, const std::string& message,
                                     double seconds, std::shared_ptr<NotificationService> service)
    : _key(key) {
    Engine::Debug::Log("[SavedNotification] Create");
    // NotificationId() reads the preferences under _key, so _key has to be set by now; a non-empty
    // id ends construction without sending.
    if (!NotificationId().empty()) return;
    SetNotificationId(_key);
    if (!service) return;
    NotificationParams notification;
    notification.Title = title;
    notification.Message = message;
    notification.FireTime = Engine::DateTime::Now().AddSeconds(seconds);
    if (!service->HasChannel("General")) service->Create("General", NotificationChannelConfig("General"));
    service->Send("General", notification);
}

// The store is asked only while the cached id is empty, so a mark removed from the preferences
// later goes unnoticed by this object.
const std::string& SavedNotification::NotificationId() {
    if (_notificationId.empty() && Prefs::HasKey(_key)) _notificationId = Prefs::GetString(_key);
    return _notificationId;
}

void SavedNotification::SetNotificationId(const std::string& value) {
    _notificationId = value;
    Prefs::SetString(_key, value);
}

}  // namespace Systems::TimeManager
