/*
 * Sends or cancels local notifications through the notification service, which is looked up anew
 * on each call. Without the service, LocalNotify logs a warning and ClearAll does nothing.
 */
#include "CodeLinked/ApplicationLoaders/LocalNotificationUIController.h"

#include <memory>

#include "Services/ConcreteServices/Notifications/NotificationService.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"

namespace CodeLinked::ApplicationLoaders {

namespace {
// Null without a services manager; otherwise whatever the manager returns for this type. Callers
// must test it.
std::shared_ptr<Services::ConcreteServices::NotificationService> Service() {
    auto* manager = Services::Core::CurrentServicesManager();
    return manager ? manager->GetService<Services::ConcreteServices::NotificationService>() : nullptr;
}
}  // namespace

void LocalNotificationUIController::LocalNotify() {
    auto service = Service();
    if (!service) {
        Engine::Debug::LogWarning("[LocalNotificationUIController] No notification service", this);
        return;
    }
    Services::ConcreteServices::NotificationParams params;
    params.Title = "Notification";
    params.Message = "10 second";
    // An absolute time counted from the call: pressed at 12:00:55, it is due at 12:01:05.
    params.FireTime = Engine::DateTime::Now().AddSeconds(10.0);
    service->Send("Test", params);
}

void LocalNotificationUIController::ClearAll() {
    if (auto service = Service()) service->CancelAll();
}

}  // namespace CodeLinked::ApplicationLoaders
