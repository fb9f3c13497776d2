#pragma once
// The native kit's sign-in on the other phone system: an empty shell.
#include "Services/ConcreteServices/Native/Authentication/EmptyAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

class IPhoneNativeKitAuthenticationBehaviour : public EmptyAuthenticationBehaviour<AuthenticationType::NativeKit> {};

}  // namespace Services::ConcreteServices::Native::Authentication
