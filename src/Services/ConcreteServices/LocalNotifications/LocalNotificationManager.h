#pragma once
// Installs the back-end of the older local-notification path when it is created.
#include <memory>

#include "Services/ConcreteServices/LocalNotifications/LocalNotificationBehaviour.h"
#include "engine/core/Component.h"

namespace Services::ConcreteServices {

class LocalNotificationManager : public Engine::Component {
public:
    // Replaced by every manager that is created; empty until the first one.
    static std::shared_ptr<LocalNotificationBehaviour> Behaviour;

    void OnCreate() override { Initialize(); }
    static void Initialize();
};

}  // namespace Services::ConcreteServices
