/*
 * Declares independent interfaces of pure virtual methods, so callers can hold a back-end without
 * knowing its concrete type. The virtual destructors let an implementation be destroyed correctly
 * through an interface pointer.
 */
#pragma once
// The contracts of the push back-ends: remote messages, locally scheduled pushes, handlers.
#include <string>

#include "engine/text/DateTime.h"

namespace Services::ConcreteServices {

class IRemotePushService {
public:
    virtual ~IRemotePushService() = default;
    virtual void LoadMessage() = 0;
    virtual void Dispose() = 0;
};

class ILocalPushService {
public:
    virtual ~ILocalPushService() = default;
    virtual void CreatePush(const std::string& title, const std::string& message, Engine::DateTime fireTime) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void Dispose() = 0;
};

class INotificationHandler {
public:
    virtual ~INotificationHandler() = default;
    virtual void HandleNotification() = 0;
};

}  // namespace Services::ConcreteServices
