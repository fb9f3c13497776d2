#pragma once
// The local push back-ends. Neither schedules anything: the phone one only applies quiet hours to a
// future fire time.
#include "Services/ConcreteServices/Push/IRemotePushService.h"

namespace Services::ConcreteServices {

class AndroidPushService : public ILocalPushService {
public:
    void CreatePush(const std::string& title, const std::string& message, Engine::DateTime fireTime) override;
    void CancelAllNotifications() override {}
    void Dispose() override {}
    // The fire time of the last push that was in the future, after quiet hours (for tests).
    const Engine::DateTime& LastSilencedTime() const { return lastSilenced_; }

private:
    Engine::DateTime lastSilenced_;
};

class LocalDummy : public ILocalPushService {
public:
    void CreatePush(const std::string&, const std::string&, Engine::DateTime) override {}
    void CancelAllNotifications() override {}
    void Dispose() override {}
};

}  // namespace Services::ConcreteServices
