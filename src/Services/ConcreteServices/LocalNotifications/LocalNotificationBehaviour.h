/*
 * One interface with four calls and three implementations whose overrides are all empty: the
 * arguments are dropped and no state is kept. Callers work through the base pointer and need not
 * know which back-end is installed.
 */
#pragma once
// The back-ends of the older scene-based local-notification path. None of them does anything.
#include <string>

namespace Services::ConcreteServices {

class LocalNotificationBehaviour {
public:
    // Lets a back-end be deleted through a pointer to this interface.
    virtual ~LocalNotificationBehaviour() = default;
    virtual void Initialize() = 0;
    // The delay is in seconds: LocalNotificationScheduler passes 86400 for one day, after
    // cancelling the same placementId.
    virtual void Schedule(const std::string& placementId, const std::string& title, const std::string& message,
                          float seconds) = 0;
    virtual void Cancel(const std::string& placementId) = 0;
    virtual void CancelAll() = 0;
};

// The back-end that LocalNotificationManager::Initialize installs.
class DummyNotificationBehaviour : public LocalNotificationBehaviour {
public:
    void Initialize() override {}
    void Schedule(const std::string&, const std::string&, const std::string&, float) override {}
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
};

class AndroidNativeNotificationBehaviour : public LocalNotificationBehaviour {
public:
    void Initialize() override {}
    void Schedule(const std::string&, const std::string&, const std::string&, float) override {}
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
};

class IOSNativeNotificationBehaviour : public LocalNotificationBehaviour {
public:
    void Initialize() override {}
    void Schedule(const std::string&, const std::string&, const std::string&, float) override {}
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
};

}  // namespace Services::ConcreteServices
