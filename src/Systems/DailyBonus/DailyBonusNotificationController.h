#pragma once
// The daily reward's reminder: a controller of the notification service. Once the service reaches
// Success it makes the reminder's notification, remembered under "notification_yliad".
// CreateNotification(): without it the error "Cant create notification. Service not initialized";
// else the earlier reminder is cancelled and "Daily reward!" / "It will be lost later." is scheduled
// 86400 s from now on the "General" channel.
#include <memory>

#include "Services/ConcreteServices/Notifications/NotificationService.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceController.h"
#include "Systems/TimeManager/AutoSavingNotification.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices {
SERVICE_CONTROLLER_INTERFACE(NotificationService, NotificationService,
                             "Services.Core.IServiceController`1[Services.ConcreteServices.NotificationService]");
}  // namespace Services::ConcreteServices

namespace Services::DailyBonus {

class DailyBonusNotificationController
    : public Services::Core::ServiceController<Services::ConcreteServices::NotificationService> {
public:
    static constexpr const char* SaveKey = "notification_yliad";
    static constexpr const char* Title = "Daily reward!";
    static constexpr const char* Message = "It will be lost later.";
    static constexpr double DelaySeconds = Systems::TimeManager::AutoSavingNotification::DAY_LONG_SECONDS;

    // False (logged) without the reminder's notification.
    bool CreateNotification();
    bool HasNotification() const { return _notification != nullptr; }

protected:
    void InjectHandler() override;

private:
    void StateChanged(Services::Core::ServiceState state);

    std::shared_ptr<Systems::TimeManager::AutoSavingNotification> _notification;
    Engine::EventToken stateToken_;
};

}  // namespace Services::DailyBonus

ENGINE_TYPE_AS(ServicesDailyBonusDailyBonusNotificationController,
               Services::DailyBonus::DailyBonusNotificationController,
               "Services.DailyBonus.DailyBonusNotificationController")
    .Implements<Architecture::Core::Controller::IController>()
    .Implements<Services::Core::IServiceController<Services::ConcreteServices::NotificationService>>();
