#pragma once
// An on-screen position: pointer down sends the pointer's screen position to the control path's
// control, pointer up sends (0, 0). Missing event data is a caller error (std::invalid_argument
// naming "eventData").
#include <string>

#include "CommonCode/Portable/Controlls/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class PositionControl : public OnScreenPathControl,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerData& eventData) override { OnPointerDown(&eventData); }
    void OnPointerUp(Engine::PointerData& eventData) override { OnPointerUp(&eventData); }
    void OnPointerDown(Engine::PointerData* eventData);
    void OnPointerUp(Engine::PointerData* eventData);
};

ENGINE_TYPE(PositionControl, "Patterns.Portable.Controlls.PositionControl");

}  // namespace Patterns::Portable::Controlls
