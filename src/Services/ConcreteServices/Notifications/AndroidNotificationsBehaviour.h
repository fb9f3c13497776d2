#pragma once
// The phone back-end of the notification service, over the platform's local notifications. It keeps
// its own table of channels: sending needs a channel that was created here or found at start.
#include <map>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Notifications/INotificationService.h"
#include "platform/Notifications/ILocalNotifications.h"

namespace Services::ConcreteServices {

class AndroidNotificationsBehaviour : public INotificationService {
public:
    static constexpr const char* PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

    // Over the device's notification centre.
    AndroidNotificationsBehaviour();
    explicit AndroidNotificationsBehaviour(std::shared_ptr<Platform::ILocalNotifications> platform);

    Engine::Task<void> Initialize() override;
    bool HasChannel(const std::string& id) override { return _channels.count(id) > 0; }
    int Send(int id, const std::string& channelID, const NotificationParams& notificationParams) override;
    int Send(const std::string& channelID, const NotificationParams& notificationParams) override;
    int Resend(int id, const std::string& channelId, const NotificationParams& notificationParams) override;
    void Create(const std::string& id, const NotificationChannelParams& channelParams) override;
    void RemoveChannel(const std::string& id) override;
    void Remove(int id) override;
    void RemoveDisplayedOnly(int id) override;
    void CancelAll() override;

    const std::map<std::string, NotificationChannelParams>& Channels() const { return _channels; }
    static Platform::LocalNotification ToPlatform(const NotificationParams& notificationParams);
    // The fields a channel is compared on (not the light's times and colour, not the sound).
    static bool SameChannel(const NotificationChannelParams& a, const NotificationChannelParams& b);

private:
    void Register(const std::string& id, const NotificationChannelParams& channelParams);

    std::shared_ptr<Platform::ILocalNotifications> platform_;
    std::map<std::string, NotificationChannelParams> _channels;
};

ENGINE_TYPE(AndroidNotificationsBehaviour, "Services.ConcreteServices.AndroidNotificationsBehaviour")
    .Implements<INotificationService>();

}  // namespace Services::ConcreteServices
