#pragma once
// The in-process notification centre: keeps channels and notifications as the phone would, across
// runs of the game (one centre stands for the device). A scheduled notification is delivered (shown)
// once the device clock (Engine::Clock) reaches its fire time; every query looks at the clock first.
// Tests script the permission and read what is scheduled and shown.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Notifications/ILocalNotifications.h"

namespace Platform {

class NotificationCenter : public ILocalNotifications {
public:
    struct Entry {
        int Id = 0;
        std::string ChannelId;
        LocalNotification Notification;
        Engine::Ticks FireUtcTicks = 0;
        bool Scheduled = false;  // still to fire (a repeating one stays scheduled)
        bool Displayed = false;  // shown and not cancelled
    };

    // The device's centre (created on first use); tests may install a fresh one.
    static std::shared_ptr<NotificationCenter> Default();
    static std::shared_ptr<NotificationCenter> SetDefault(std::shared_ptr<NotificationCenter> center);

    bool HasPermission(const std::string& permission) override;
    void RequestPermission(const std::string& permission) override;
    std::vector<LocalChannel> Channels() override;
    void RegisterChannel(const LocalChannel& channel) override;
    void DeleteChannel(const std::string& id) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void SendWithId(const LocalNotification& notification, const std::string& channelId, int id) override;
    NotificationStatus Status(int id) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllDisplayed() override;
    void CancelAll() override;

    // Scripting and inspection.
    void GrantPermission(const std::string& permission) { granted_.insert(permission); }
    void RevokePermission(const std::string& permission) { granted_.erase(permission); }
    // When set, a request grants the permission at once (as a user who taps "allow").
    void SetGrantOnRequest(bool value) { grantOnRequest_ = value; }
    const std::vector<std::string>& PermissionRequests() const { return requests_; }
    // Registrations and deletions of channels so far (re-registering counts again).
    int ChannelRegistrations() const { return registrations_; }
    int ChannelDeletions() const { return deletions_; }
    const LocalChannel* FindChannel(const std::string& id) const;

    // Delivers what is due by the device clock.
    void Update();
    std::vector<Entry> Pending();
    std::vector<Entry> Displayed();
    const Entry* Find(int id);

private:
    std::map<std::string, LocalChannel> channels_;
    std::map<int, Entry> entries_;
    std::set<std::string> granted_;
    std::vector<std::string> requests_;
    bool grantOnRequest_ = false;
    int nextId_ = 1;
    int registrations_ = 0;
    int deletions_ = 0;
};

}  // namespace Platform
