/*
 * Holds the one static back-end pointer, which Initialize points at a new dummy back-end before
 * initializing it.
 */
#include "Services/ConcreteServices/LocalNotifications/LocalNotificationManager.h"

namespace Services::ConcreteServices {

std::shared_ptr<LocalNotificationBehaviour> LocalNotificationManager::Behaviour;

void LocalNotificationManager::Initialize() {
    Behaviour = std::make_shared<DummyNotificationBehaviour>();
    Behaviour->Initialize();
}

}  // namespace Services::ConcreteServices
