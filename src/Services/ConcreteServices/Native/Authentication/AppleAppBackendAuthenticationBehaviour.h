#pragma once
// The app back-end's sign-in on the other phone system: an empty shell.
#include "Services/ConcreteServices/Native/Authentication/EmptyAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

class AppleAppBackendAuthenticationBehaviour : public EmptyAuthenticationBehaviour<AuthenticationType::AppBackend> {};

}  // namespace Services::ConcreteServices::Native::Authentication
