/*
 * Checks the remote configuration's dependencies one frame after the start, then publishes the
 * outcome through a static flag and event that other services read.
 */
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"

#include "engine/log/Debug.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"

namespace Services::ConcreteServices::AppBackend {

Engine::Task<bool> AppBackendService::Initialize() {
    co_await Engine::NextFrame{};
    Engine::Debug::Log("[AppBackendService] Initialize: checking the remote configuration's dependencies");
    auto backend = Platform::RemoteConfigPlatform::Current();
    Platform::DependencyStatus status = co_await backend->CheckDependenciesAsync();
    // The flag and the state are set before the event is raised, so a handler that asks
    // IsConnected() already gets true.
    SetIsConnected(status == Platform::DependencyStatus::Available);
    SetState(Core::ServiceState::Success);
    if (IsConnected()) OnConnected.Raise();
    co_return true;
}

}  // namespace Services::ConcreteServices::AppBackend
