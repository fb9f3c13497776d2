/*
 * On start it takes the back-end from LocalNotificationManager, and does nothing if that pointer
 * is still empty.
 */
#include "Services/ConcreteServices/LocalNotifications/LocalNotificationScheduler.h"

#include "Services/ConcreteServices/LocalNotifications/LocalNotificationManager.h"

namespace Services::ConcreteServices {

void LocalNotificationScheduler::OnStart() {
    // The copied shared pointer keeps one back-end for both calls.
    auto behaviour = LocalNotificationManager::Behaviour;
    if (!behaviour) return;  // no manager was created before this scheduler
    behaviour->Cancel(DailyLaunchNotification);
    behaviour->Schedule(DailyLaunchNotification, Title, Message, dayLong);
}

}  // namespace Services::ConcreteServices
