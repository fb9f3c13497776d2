/*
 * Lets callers run against the notification contract with no platform behind it: calls return at
 * once and keep no state.
 */
#pragma once
// The stand-by back-end: no channels, every send answers -1, nothing else happens.
#include "Services/ConcreteServices/Notifications/INotificationService.h"
#include "Services/ConcreteServices/Notifications/NotImplementedException.h"

namespace Services::ConcreteServices {

class DummyNotificationService : public INotificationService {
public:
    Engine::Task<void> Initialize() override { co_return; }
    // Stays false even after Create, so code that creates a channel when it is missing will do so
    // every time.
    bool HasChannel(const std::string&) override { return false; }
    // The exception among the sends: it throws, just as the phone back-end does for this overload.
    int Send(int, const std::string&, const NotificationParams&) override { throw NotImplementedException(); }
    // No notification exists behind this value, and handing it back to Remove or Resend here has
    // no effect.
    int Send(const std::string&, const NotificationParams&) override { return -1; }
    int Resend(int, const std::string&, const NotificationParams&) override { return -1; }
    void Create(const std::string&, const NotificationChannelParams&) override {}
    void RemoveChannel(const std::string&) override {}
    void Remove(int) override {}
    void RemoveDisplayedOnly(int) override {}
    void CancelAll() override {}
};

ENGINE_TYPE(DummyNotificationService, "Services.ConcreteServices.DummyNotificationService")
    .Implements<INotificationService>();

}  // namespace Services::ConcreteServices
