#pragma once
// Reports hint events from scene events (button clicks, panel openings); no code calls it. Call and the
// three ReportEvent forms act only when the hint controller already exists (they never create it), so a
// call made before the controller is lost; HideMessage asks for the controller, creating it on first use.
//
// - Call(): removes every event of `_unregisterEvents`, then adds every event of `_registerEvents`,
//   each in array order (an event in both arrays stays reported).
// - ReportEvent(id | type | name): adds that event; a name that is no member of HelperEventType
//   reports nothing and is logged as an error.
// - HideMessage(name): hides the message of the controller's hint window (the argument is not used).
#include <cstdint>
#include <string>
#include <vector>

#include "Systems/HelperSystem/Data/HelperEventType.h"
#include "engine/core/Component.h"

namespace UI::Helper {

class HelperUIReporter : public Engine::Component {
public:
    // Scene data.
    std::vector<HelperSystem::Data::HelperEventType> _registerEvents;
    std::vector<HelperSystem::Data::HelperEventType> _unregisterEvents;

    void Call();
    void ReportEvent(std::int32_t eventID);
    void ReportEvent(HelperSystem::Data::HelperEventType eventType);
    void ReportEvent(const std::string& eventName);
    void HideMessage(const std::string& eventName);
};

}  // namespace UI::Helper
