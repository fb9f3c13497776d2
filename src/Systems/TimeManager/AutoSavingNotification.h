#pragma once
// Remembers the id of one pending local notification under a device preference key, so scheduling
// it again (in this run or a later one) replaces the old one. The daily-reward reminder uses it.
#include <memory>
#include <string>

#include "Services/ConcreteServices/Notifications/NotificationService.h"

namespace Systems::TimeManager {

class AutoSavingNotification {
public:
    static constexpr int DAY_LONG_SECONDS = 86400;
    static constexpr const char* ChannelId = "General";

    AutoSavingNotification(std::shared_ptr<Services::ConcreteServices::NotificationService> notification,
                           std::string saveKey);

    std::string SaveKey;
    std::shared_ptr<Services::ConcreteServices::NotificationService> Service;

    // The remembered id, loaded from the store on first need.
    const std::string& NotificationId();
    void SetNotificationId(const std::string& value);
    // An id is remembered in this run (the store is not consulted).
    bool IsLoaded() const { return !_notificationId.empty(); }

    // Cancels the previous notification (when its id reads as a number), creates the "General"
    // channel when missing and schedules a new one `seconds` from now.
    void Create(const std::string& title, const std::string& message, double seconds);
    // Cancels the stored notification, also one stored by an earlier run, and forgets its id.
    void Delete();

private:
    void CancelStored();
    std::string _notificationId;
};

}  // namespace Systems::TimeManager
