#pragma once
// The player's sign-in choice, kept across runs as a service record.
#include <cstdint>

#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Native::Authentication {

enum class AuthenticationState : std::int32_t {
    None = 0,        // no choice yet, or the last sign-in failed or was signed out
    Incognito = 1,   // plays without signing in
    Authorized = 2,  // chose to sign in
};

ENGINE_ENUM(AuthenticationState, "Services.ConcreteServices.Native.Authentication.AuthenticationState", None, Incognito,
            Authorized);

struct AuthenticationData {
    // Keeps this name although it holds the three-valued state.
    AuthenticationState IsIncognito = AuthenticationState::None;
};

ENGINE_TYPE(AuthenticationData, "Services.ConcreteServices.Native.Authentication.AuthenticationData")
    .Field("IsIncognito", &AuthenticationData::IsIncognito);

}  // namespace Services::ConcreteServices::Native::Authentication
