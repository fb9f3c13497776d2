#pragma once
// The optional local-notification service: channels, sending, replacing and cancelling through the
// back-end named in its settings. Until it has initialized with one, every call goes to the stand-by
// back-end (no channels, sends answer -1).
#include <memory>
#include <string>

#include "Services/ConcreteServices/Notifications/DummyNotificationService.h"
#include "Services/ConcreteServices/Notifications/NotificationServiceSettings.h"
#include "Services/Core/AbstractService.h"

namespace Services::ConcreteServices {

class NotificationService : public Core::AbstractService {
public:
    bool IsNecessary() const override { return false; }
    void Inject(Core::ServicesManager& servicesManager,
                Architecture::EventManager::EventManager& eventManager) override;
    Engine::Task<bool> Initialize() override;

    bool HasChannel(const std::string& id) { return _notificationService->HasChannel(id); }
    void Create(const std::string& id, const NotificationChannelParams& channelParams) {
        _notificationService->Create(id, channelParams);
    }
    void RemoveChannel(const std::string& id) { _notificationService->RemoveChannel(id); }
    // Cancels the scheduled notification.
    void Remove(int id) { _notificationService->Remove(id); }
    // Cancels the displayed notification.
    void RemoveDisplayed(int id) { _notificationService->RemoveDisplayedOnly(id); }
    int Resend(int id, const std::string& channelId, const NotificationParams& notificationParams) {
        return _notificationService->Resend(id, channelId, notificationParams);
    }
    void CancelAll() { _notificationService->CancelAll(); }
    // -1 while the service has no settings record; otherwise the back-end's id.
    int Send(const std::string& channelId, const NotificationParams& notificationParams);

    const std::shared_ptr<INotificationService>& Backend() const { return _notificationService; }
    // Building a service outside a services manager (tests, tools).
    void SetSettings(std::shared_ptr<NotificationServiceSettings> settings) {
        _notificationServiceSettings = std::move(settings);
    }

private:
    std::shared_ptr<NotificationServiceSettings> _notificationServiceSettings;
    std::shared_ptr<INotificationService> _notificationService = std::make_shared<DummyNotificationService>();
};

ENGINE_TYPE(NotificationService, "Services.ConcreteServices.NotificationService").Base<Core::AbstractService>();

}  // namespace Services::ConcreteServices
