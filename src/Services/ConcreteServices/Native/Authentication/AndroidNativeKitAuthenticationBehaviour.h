#pragma once
// The native kit's sign-in on one phone system: an empty shell.
#include "Services/ConcreteServices/Native/Authentication/EmptyAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

class AndroidNativeKitAuthenticationBehaviour : public EmptyAuthenticationBehaviour<AuthenticationType::NativeKit> {};

}  // namespace Services::ConcreteServices::Native::Authentication
