#pragma once
// The app back-end's sign-in on one phone system: an empty shell whose flag setters raise their event
// only when the value changes.
#include "Services/ConcreteServices/Native/Authentication/EmptyAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

class AndroidAppBackendAuthenticationBehaviour : public EmptyAuthenticationBehaviour<AuthenticationType::AppBackend> {
public:
    // Store and raise OnConnectResult / OnConnecting only on a change.
    void SetIsConnected(bool value) override;
    void SetIsLoading(bool value) override;
};

}  // namespace Services::ConcreteServices::Native::Authentication
