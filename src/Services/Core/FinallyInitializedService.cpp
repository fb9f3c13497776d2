#include "Services/Core/FinallyInitializedService.h"

#include "Services/Core/IServiceEventSink.h"

namespace Services::Core {

void FinallyInitializedService::Inject(ServicesManager&, IServiceEventSink& eventManager) { _eventManager = &eventManager; }

Engine::Task<bool> FinallyInitializedService::Initialize() {
    if (_eventManager) {
        ServicesInitializedEvent message;
        _eventManager->PushEvent(message);
    }
    SetState(ServiceState::Success);
    return Engine::FromResult(true);
}

}  // namespace Services::Core
