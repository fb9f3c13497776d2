#pragma once
// The back-end contract of the notification service.
#include <string>

#include "Services/ConcreteServices/Notifications/NotificationChannelParams.h"
#include "Services/ConcreteServices/Notifications/NotificationParams.h"
#include "engine/tasks/Task.h"

namespace Services::ConcreteServices {

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual Engine::Task<void> Initialize() = 0;
    virtual bool HasChannel(const std::string& id) = 0;
    virtual int Send(int id, const std::string& channelID, const NotificationParams& notificationParams) = 0;
    // Answers the notification's id.
    virtual int Send(const std::string& channelID, const NotificationParams& notificationParams) = 0;
    // A notification already shown is sent as new (new id); any other is replaced under `id`.
    virtual int Resend(int id, const std::string& channelId, const NotificationParams& notificationParams) = 0;
    virtual void Create(const std::string& id, const NotificationChannelParams& channelParams) = 0;
    virtual void RemoveChannel(const std::string& id) = 0;
    // Cancels the scheduled notification.
    virtual void Remove(int id) = 0;
    // Cancels the displayed notification.
    virtual void RemoveDisplayedOnly(int id) = 0;
    virtual void CancelAll() = 0;
};

ENGINE_INTERFACE(INotificationService, "Services.ConcreteServices.INotificationService");

}  // namespace Services::ConcreteServices
