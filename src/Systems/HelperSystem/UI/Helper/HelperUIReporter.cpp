/*
 * Forwards scene events to the event listener of the hint controller. Call and the ReportEvent
 * forms reach it through ExistingListener, with the number and name forms first converted and
 * passed to the typed one. HideMessage goes to the controller's window instead.
 */
#include "Systems/HelperSystem/UI/Helper/HelperUIReporter.h"

#include "Systems/HelperSystem/HelperController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace UI::Helper {

ENGINE_TYPE(HelperUIReporter, "UI.Helper.HelperUIReporter").Base<Engine::Component>();

using HelperSystem::HelperController;
using HelperSystem::Data::HelperEventType;

namespace {

// The listener of an existing controller; none when no controller was made yet.
HelperSystem::HelperEventListener* ExistingListener() {
    // Has to come before Instance(), which would create a missing controller.
    if (!HelperController::HasInstance()) return nullptr;
    auto* controller = HelperController::Instance();
    return controller ? controller->EventListener() : nullptr;
}

}  // namespace

void HelperUIReporter::Call() {
    auto* listener = ExistingListener();
    if (!listener) return;
    for (HelperEventType type : _unregisterEvents) listener->RemoveEvent(type);
    for (HelperEventType type : _registerEvents) listener->AddEvent(type);
}

// The scene data must hold the numeric value of a HelperEventType, since the cast passes the
// number on unchanged.
void HelperUIReporter::ReportEvent(std::int32_t eventID) { ReportEvent(static_cast<HelperEventType>(eventID)); }

void HelperUIReporter::ReportEvent(HelperEventType eventType) {
    if (auto* listener = ExistingListener()) listener->AddEvent(eventType);
}

void HelperUIReporter::ReportEvent(const std::string& eventName) {
    auto type = Engine::TypeRegistry::EnumParse<HelperEventType>(eventName);
    if (!type) {
        Engine::Debug::LogError("[HelperUIReporter] No hint event named \"" + eventName + "\"", this);
        // Leaves before *type is read, which is valid only after a successful parse.
        return;
    }
    ReportEvent(*type);
}

void HelperUIReporter::HideMessage(const std::string& /*eventName*/) {
    auto* controller = HelperController::Instance();
    if (auto* window = controller ? controller->UIController() : nullptr) window->HideMessage();
}

}  // namespace UI::Helper
