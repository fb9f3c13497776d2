/*
 * Combines the tutorial, active scene and shown-state tests into one answer, with a missing
 * runtime, controller or scene giving false.
 */
#include "Systems/HelperSystem/Conditions/ContextChecks.h"

#include "Systems/HelperSystem/HelperController.h"
#include "engine/core/Runtime.h"

namespace HelperSystem::Conditions {

bool IsContextOpen(const std::string& sceneName, Data::MessageType message) {
    if (!Engine::Runtime::HasCurrent()) return false;
    auto* controller = HelperController::Instance();
    if (!controller || !controller->IsTutorialComplete()) return false;
    Engine::Scene* active = Engine::Runtime::Current().ActiveScene();
    // Compares the active scene's name exactly; being loaded beside another active scene is not
    // enough.
    if (!active || active->Name() != sceneName) return false;
    return !controller->IsShowed(message);
}

}  // namespace HelperSystem::Conditions
