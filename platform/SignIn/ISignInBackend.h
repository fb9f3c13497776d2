#pragma once
// The platform game service's sign-in, as the game's sign-in back-end calls it.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace Platform {

class ISignInBackend {
public:
    virtual ~ISignInBackend() = default;
    // Configures and activates the platform client (saved games enabled). May fault.
    virtual Engine::Task<bool> Initialize() = 0;
    // Starts a sign-in; the result (true: signed in) arrives later through `onResult`, on any thread.
    virtual void Authenticate(std::function<void(bool)> onResult) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's display name, as the platform reports the player; empty when signed out.
    virtual std::string PlayerDisplayName() const = 0;
};

}  // namespace Platform
