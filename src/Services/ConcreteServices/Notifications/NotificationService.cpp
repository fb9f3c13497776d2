/*
 * Connects the notification service to the back-end held in its settings record. Inject looks the
 * record up, Initialize takes the back-end from it and awaits its start, and Send forwards to the
 * back-end held. The settings have to arrive, through Inject or SetSettings, before Initialize
 * runs.
 */
#include "Services/ConcreteServices/Notifications/NotificationService.h"

#include "Services/Core/ServicesManager.h"
#include "engine/log/Debug.h"

namespace Services::ConcreteServices {

void NotificationService::Inject(Core::ServicesManager& servicesManager,
                                 Architecture::EventManager::EventManager& /*eventManager*/) {
    const Core::ServicesSettings* all = servicesManager.SettingsCollection();
    const Core::ServiceSettings* entry = all ? all->GetServiceSettings<NotificationService>() : nullptr;
    _notificationServiceSettings = entry ? entry->GetSetting<NotificationServiceSettings>() : nullptr;
}

Engine::Task<bool> NotificationService::Initialize() {
    // Returning here leaves _notificationService as it was, so the forwarding calls still have an
    // object to reach.
    if (!_notificationServiceSettings || !_notificationServiceSettings->NotificationService()) {
        SetState(Core::ServiceState::Failed);
        co_return false;
    }
    bool ok = true;
    try {
        SetState(Core::ServiceState::Initialization);
        _notificationService = _notificationServiceSettings->NotificationService();
        co_await _notificationService->Initialize();
    } catch (const std::exception& e) {
        // A standard exception from the back-end ends here, so the awaiting caller gets false and
        // a Failed state instead of a throw.
        Engine::Debug::LogException(e);
        ok = false;
    }
    SetState(ok ? Core::ServiceState::Success : Core::ServiceState::Failed);
    co_return ok;
}

int NotificationService::Send(const std::string& channelId, const NotificationParams& notificationParams) {
    if (!_notificationServiceSettings) return -1;
    return _notificationService->Send(channelId, notificationParams);
}

}  // namespace Services::ConcreteServices
