/*
 * On creation the component looks up the current services manager and hooks an empty handler to
 * its event bus, so the end of initialization triggers no action here.
 */
#include "Services/ConcreteServices/LocalNotifications/LoadSceneAfterChoose.h"

#include "Architecture/EventManager/EventManager.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices {

void LoadSceneAfterChoose::OnCreate() {
    auto* manager = Core::CurrentServicesManager();
    if (!manager) {
        Engine::Debug::LogWarning("[LoadSceneAfterChoose] No services manager: not waiting for the services", this);
        return;
    }
    manager->EventManager().SubscribeTo(this, &LoadSceneAfterChoose::OnServicesInitialized);
}

}  // namespace Services::ConcreteServices
