/*
 * Passes interface actions to the event recorder in two forms, or drops them with a warning when
 * no recorder was injected.
 */
#include "Systems/QuestSystem/QuestUIReporter.h"

#include "Systems/QuestSystem/Events/EventConstants.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem {

void QuestUIReporter::ReportEvent(const std::string& action, const std::string& value) {
    if (!_aggregator) {
        Engine::Debug::LogWarning("[QuestUIReporter] no event recorder: \"" + action + value + "\" is not recorded",
                                  this);
        return;
    }
    _aggregator->ReportEvent(action, value);
    // Action "OpenMenu" with value "Bag" is recorded here as "OpenMenuBag", with an empty value.
    _aggregator->ReportEvent(action + value, "");
}

void QuestUIReporter::ReportUIEvent(const std::string& value) {
    ReportEvent(Events::EventConstants::UI::OPEN_MENU, value);
}

}  // namespace Systems::QuestSystem
