/*
 * Sets out what a sign-in back-end offers its service: a state, a one-time setup with the shared
 * managers, an awaited start, an awaited connect and an event for changes.
 */
#pragma once
// The contract of the older sign-in service (no class implements it in the game; tests script it).
#include <cstdint>
#include <optional>

#include "Services/Core/Callback.h"
#include "Services/Core/ServiceState.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::EventManager {
// A forward declaration is enough because the managers are only passed by reference.
class EventManager;
}
namespace Services::Core {
class ServicesManager;
}

namespace Services::ConcreteServices::Native::Authentication {

enum class SignInInteractivity : std::int32_t { NoPrompt = 0, CanPromptAlways = 1, CanPromptOnce = 2 };

// The registered names repeat the enumerators, so a new one must be added in both places.
ENGINE_ENUM(SignInInteractivity, "Services.ConcreteServices.Native.Authentication.SignInInteractivity", NoPrompt,
            CanPromptAlways, CanPromptOnce);

class IAuthenticationService {
public:
    using Result = std::optional<Core::Callback<>>;

    virtual ~IAuthenticationService() = default;
    virtual Core::ServiceState State() const = 0;
    virtual void Inject(Core::ServicesManager& servicesManager,
                        Architecture::EventManager::EventManager& eventManager) = 0;
    virtual Engine::Task<bool> Initialize() = 0;
    // Returned by reference: the implementer owns the event and must keep it alive while listeners
    // use it.
    virtual Engine::Event<Result>& OnChangeAuthenticationState() = 0;
    // The result is optional, so callers must check for a value before reading it.
    virtual Engine::Task<Result> ConnectAsync(SignInInteractivity interactivity) = 0;
};

}  // namespace Services::ConcreteServices::Native::Authentication
