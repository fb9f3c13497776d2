/*
 * Carries a shared back-end from the services settings to NotificationService, which fetches this
 * record in Inject and reads the back-end in Initialize.
 */
#pragma once
// The notification service's settings in its services entry: the back-end instance to use.
#include <memory>

#include "Services/ConcreteServices/Notifications/INotificationService.h"
#include "Services/Core/IServiceSettings.h"

namespace Services::ConcreteServices {

// A forward declaration is enough for the template argument below; including the service's header
// would be circular, since that header includes this one.
class NotificationService;

class NotificationServiceSettings : public Core::IServiceSettings<NotificationService> {
public:
    NotificationServiceSettings() = default;
    explicit NotificationServiceSettings(std::shared_ptr<INotificationService> backend)
        : _notificationService(std::move(backend)) {}

    // Null until the constructor or the setter supplies a back-end;
    // NotificationService::Initialize fails on null.
    const std::shared_ptr<INotificationService>& NotificationService() const { return _notificationService; }
    void SetNotificationService(std::shared_ptr<INotificationService> backend) {
        _notificationService = std::move(backend);
    }

private:
    std::shared_ptr<INotificationService> _notificationService;
};

ENGINE_TYPE(NotificationServiceSettings, "Services.ConcreteServices.NotificationServiceSettings");

}  // namespace Services::ConcreteServices
