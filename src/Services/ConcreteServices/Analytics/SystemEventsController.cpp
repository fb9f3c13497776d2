/*
 * Subscribes once to the engine's pause event and turns each change into a bus message.
 */
#include "Services/ConcreteServices/Analytics/SystemEventsController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Services/ConcreteServices/Analytics/SystemsPause.h"
#include "Services/Core/GameEngineEventListener.h"

namespace Services::ConcreteServices::Analytics {

void SystemEventsController::InjectHandler() {
    // Without this check a second injection would subscribe again and push every pause twice.
    if (pauseToken_) return;
    pauseToken_ = Core::GameEngineEventListener::Instance().OnPause.Add(
        std::static_pointer_cast<SystemEventsController>(shared_from_this()),
        std::function<void(bool)>([this](bool paused) { OnPause(paused); }));
}

void SystemEventsController::OnPause(bool paused) {
    // With no bus at hand the pause change is dropped, not queued.
    if (auto* bus = EventManager()) bus->PushEvent(SystemsPause(paused));
}

}  // namespace Services::ConcreteServices::Analytics
