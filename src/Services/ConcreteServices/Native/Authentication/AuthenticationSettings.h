/*
 * A small registered settings type carries one choice, which back-end handles sign-in, and each
 * back-end checks it to accept or refuse the entry.
 */
#pragma once
// The sign-in service's settings object in its services entry: which back-end to use.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Native::Authentication {

enum class AuthenticationType : std::int32_t { NativeKit = 0, AppBackend = 1, GameService = 2 };

ENGINE_ENUM(AuthenticationType, "Services.ConcreteServices.Native.Authentication.AuthenticationType", NativeKit,
            AppBackend, GameService);

struct AuthenticationSettings {
    // The member has the same name as its enum, so the type must be written qualified. Without a
    // configured value, GameService is chosen.
    Authentication::AuthenticationType AuthenticationType = Authentication::AuthenticationType::GameService;
};

ENGINE_TYPE(AuthenticationSettings, "Services.ConcreteServices.Native.Authentication.AuthenticationSettings")
    .Field("AuthenticationType", &AuthenticationSettings::AuthenticationType);

}  // namespace Services::ConcreteServices::Native::Authentication
