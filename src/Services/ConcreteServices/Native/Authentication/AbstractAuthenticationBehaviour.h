#pragma once
// The contract of a sign-in back-end. Every registered concrete back-end class is constructed when
// the sign-in service is injected; the first that accepts the settings becomes its back-end.
#include <exception>
#include <vector>

#include "Services/ConcreteServices/Native/Authentication/AuthenticationSettings.h"
#include "Services/Core/ServiceSettings.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Native::Authentication {

class AbstractAuthenticationBehaviour {
public:
    virtual ~AbstractAuthenticationBehaviour() = default;

    // True when this back-end accepts the settings.
    virtual bool InjectSettings(const Core::ServiceSettings* settings) = 0;
    // Clears (or creates) the list and adds the reason when it refuses.
    virtual bool IsEnoughSettings(const Core::ServiceSettings* settings,
                                  std::vector<std::exception_ptr>* exceptions) = 0;

    Engine::Event<bool> OnConnectResult;  // a sign-in's or sign-out's result; true: signed in
    Engine::Event<bool> OnConnecting;     // the loading flag changed

    virtual bool IsConnected() const { return isConnected_; }
    virtual void SetIsConnected(bool value) { isConnected_ = value; }
    virtual bool IsLoading() const { return isLoading_; }
    virtual void SetIsLoading(bool value) { isLoading_ = value; }

    virtual Engine::Task<bool> Initialize() = 0;
    // Starts a sign-in; the result arrives through OnConnectResult.
    virtual void Connect() = 0;
    virtual void Disconnect() = 0;

protected:
    // The shared settings check: clears (or makes) the list; true when the service's
    // AuthenticationSettings select `accepted`, else the reason ("Disabled" when another type is
    // selected, "Can't find AuthenticationSettings" without an entry) is added.
    static bool AcceptsType(const Core::ServiceSettings* settings, std::vector<std::exception_ptr>* exceptions,
                            AuthenticationType accepted);

private:
    bool isConnected_ = false;
    bool isLoading_ = false;
};

ENGINE_TYPE(AbstractAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.AbstractAuthenticationBehaviour");

}  // namespace Services::ConcreteServices::Native::Authentication
