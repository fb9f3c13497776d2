#pragma once
// What the on-screen controls share about pointer events.
#include <stdexcept>

#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls::OnScreenEvents {

// The event data; none is a caller error.
inline Engine::PointerData& Require(Engine::PointerData* eventData) {
    if (!eventData) throw std::invalid_argument("eventData");
    return *eventData;
}

}  // namespace Patterns::Portable::Controlls::OnScreenEvents
