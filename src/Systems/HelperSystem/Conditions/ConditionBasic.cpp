/*
 * Tests the cheap general conditions first, namely runtime, active scene, tutorial and shown
 * state, and asks the event listener last.
 */
#include "Systems/HelperSystem/Conditions/ConditionBasic.h"

#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "engine/core/Runtime.h"

namespace HelperSystem::Conditions {

ConditionBasic::ConditionBasic(Data::MessageType message, std::string sceneName,
                               std::vector<Data::HelperEventType> eventType)
    : _sceneName(std::move(sceneName)), _eventsType(std::move(eventType)) {
    _messageType = message;
}

bool ConditionBasic::IsAvailable() {
    // Current() is used only once a runtime is known to exist.
    if (!Engine::Runtime::HasCurrent()) return false;
    Engine::Scene* active = Engine::Runtime::Current().ActiveScene();
    if (!active || active->Name() != _sceneName) return false;
    auto* controller = HelperController::Instance();
    if (!controller || !controller->IsTutorialComplete() || controller->IsShowed(_messageType)) return false;
    // Returns before the listener is fetched, so a condition without events can hold even when
    // there is no listener.
    if (_eventsType.empty()) return true;
    auto* listener = controller->EventListener();
    if (!listener) return false;
    // One missing event is enough to fail: with two listed and one received, the result is false.
    for (auto e : _eventsType)
        if (!listener->IsReceived(e)) return false;
    return true;
}

}  // namespace HelperSystem::Conditions
