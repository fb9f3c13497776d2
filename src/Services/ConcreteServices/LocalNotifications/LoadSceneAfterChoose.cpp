#include "Services/ConcreteServices/LocalNotifications/LoadSceneAfterChoose.h"

#include "AppRoot/ApplicationManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices {

void LoadSceneAfterChoose::OnCreate() {
    auto* root = AppRoot::ApplicationManager::Instance();
    auto* manager = root ? root->ServicesManager() : nullptr;
    if (!manager) {
        Engine::Debug::LogWarning("[LoadSceneAfterChoose] No services manager: not waiting for the services", this);
        return;
    }
    manager->EventManager().SubscribeTo(this, &LoadSceneAfterChoose::OnServicesInitialized);
}

}  // namespace Services::ConcreteServices
