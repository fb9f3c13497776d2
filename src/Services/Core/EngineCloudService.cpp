/*
 * Awaits the start of the platform's online-services core and turns the state the core ends in
 * into this service's own state and return value.
 */
#include "Services/Core/EngineCloudService.h"

#include "platform/OnlineServices/OnlineServicesCore.h"

namespace Services::Core {

Engine::Task<bool> EngineCloudService::Initialize() {
    using Platform::OnlineServicesState;
    auto core = Platform::OnlineServices::Current();  // kept alive while it initializes
    if (core->State() != OnlineServicesState::Uninitialized) {
        SetState(ServiceState::Failed);
        co_return false;
    }
    co_await core->InitializeAsync();
    // The state is read again after the await; anything but Initialized counts as Failed.
    SetState(core->State() == OnlineServicesState::Initialized ? ServiceState::Success : ServiceState::Failed);
    co_return State() == ServiceState::Success;
}

}  // namespace Services::Core
