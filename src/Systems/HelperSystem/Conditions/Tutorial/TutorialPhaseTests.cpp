/*
 * Answers the phase conditions' questions about scenes, shown messages and received events,
 * choosing for a missing object the answer that keeps a phase from starting.
 */
#include "Systems/HelperSystem/Conditions/Tutorial/TutorialPhaseTests.h"

#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "engine/core/Runtime.h"

namespace HelperSystem::Conditions::Tutorial {

using Data::HelperEventType;
using Data::MessageType;

bool IsSceneLoaded(const std::string& name) {
    return Engine::Runtime::HasCurrent() && Engine::Runtime::Current().FindScene(name) != nullptr;
}

bool IsPhaseShowed(MessageType message) {
    auto* controller = HelperController::Instance();
    // No controller counts as already shown, because callers negate this result and must then get
    // false.
    return !controller || controller->IsShowed(message);
}

bool IsPhaseReceived(HelperEventType eventType) {
    auto* controller = HelperController::Instance();
    auto* listener = controller ? controller->EventListener() : nullptr;
    return listener && listener->IsReceived(eventType);
}

}  // namespace HelperSystem::Conditions::Tutorial
