#pragma once
// Schedules a notification once per key: the key marks itself used in the device preferences.
#include <memory>
#include <string>

#include "Services/ConcreteServices/Notifications/NotificationService.h"

namespace Systems::TimeManager {

class SavedNotification {
public:
    // Sends through the notification service of the architecture root's services manager.
    SavedNotification(const std::string& key, const std::string& title, const std::string& message, double seconds);
    // Sends through the given service; without one the key is still marked and nothing is sent.
    SavedNotification(const std::string& key, const std::string& title, const std::string& message, double seconds,
                      std::shared_ptr<Services::ConcreteServices::NotificationService> service);

    const std::string& NotificationId();
    void SetNotificationId(const std::string& value);
    bool IsLoaded() { return !NotificationId().empty(); }

private:
    std::string _key;
    std::string _notificationId;
};

}  // namespace Systems::TimeManager
