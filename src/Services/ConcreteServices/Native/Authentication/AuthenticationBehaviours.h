/*
 * Each registration names AbstractAuthenticationBehaviour as its base, the type by which
 * AuthenticationManager::CreateBehaviour asks the fabric for back-ends. That method keeps the
 * first one whose InjectSettings returns true, so moving an entry here can change which class
 * signs the player in.
 */
#pragma once
// Registers the sign-in back-ends in one place, so their order (the order the service creates and
// tries them in) is fixed: with AppBackend the first one is chosen, with NativeKit the second.
#include "Services/ConcreteServices/Native/Authentication/AndroidAppBackendAuthenticationBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/AndroidNativeKitAuthenticationBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/AppleAppBackendAuthenticationBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/DummyBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/GameServiceAuthenticationBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/IPhoneNativeKitAuthenticationBehaviour.h"

namespace Services::ConcreteServices::Native::Authentication {

// The registered base is the abstract interface, although the class derives from it through the
// EmptyAuthenticationBehaviour template. It has to stay ahead of the Apple entry, which is built
// on the same AppBackend type.
ENGINE_TYPE(AndroidAppBackendAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.AndroidAppBackendAuthenticationBehaviour")
    .Base<AbstractAuthenticationBehaviour>();
ENGINE_TYPE(AndroidNativeKitAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.AndroidNativeKitAuthenticationBehaviour")
    .Base<AbstractAuthenticationBehaviour>();
// With AppBackend selected this one is still constructed, but the earlier Android entry has been
// chosen by then.
ENGINE_TYPE(AppleAppBackendAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.AppleAppBackendAuthenticationBehaviour")
    .Base<AbstractAuthenticationBehaviour>();
ENGINE_TYPE(DummyBehaviour, "Services.ConcreteServices.Native.Authentication.DummyBehaviour")
    .Base<AbstractAuthenticationBehaviour>();
ENGINE_TYPE(GameServiceAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.GameServiceAuthenticationBehaviour")
    .Base<AbstractAuthenticationBehaviour>();
ENGINE_TYPE(IPhoneNativeKitAuthenticationBehaviour,
            "Services.ConcreteServices.Native.Authentication.IPhoneNativeKitAuthenticationBehaviour")
    .Base<AbstractAuthenticationBehaviour>();

}  // namespace Services::ConcreteServices::Native::Authentication
