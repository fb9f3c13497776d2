/*
 * Pushes one event on the bus kept by Inject, then reports Success without waiting. Inject must
 * run first: with no bus, the event is silently skipped.
 */
#include "Services/Core/FinallyInitializedService.h"

#include "Architecture/EventManager/EventManager.h"
#include "Services/Core/ServicesInitializedEvent.h"

namespace Services::Core {

void FinallyInitializedService::Inject(ServicesManager&, Architecture::EventManager::EventManager& eventManager) {
    _eventManager = &eventManager;
}

Engine::Task<bool> FinallyInitializedService::Initialize() {
    if (_eventManager) _eventManager->PushEvent<ServicesInitializedEvent>();
    SetState(ServiceState::Success);
    return Engine::FromResult(true);
}

}  // namespace Services::Core
