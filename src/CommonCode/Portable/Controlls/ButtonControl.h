#pragma once
// An on-screen button: pointer down sends 1 to the control path's control, pointer up sends 0, so an
// action bound to that control is pressed while the finger is down. Missing event data is a caller
// error (std::invalid_argument naming "eventData").
#include "CommonCode/Portable/Controlls/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class ButtonControl : public OnScreenPathControl, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerData& eventData) override { OnPointerDown(&eventData); }
    void OnPointerUp(Engine::PointerData& eventData) override { OnPointerUp(&eventData); }
    void OnPointerDown(Engine::PointerData* eventData);
    void OnPointerUp(Engine::PointerData* eventData);
};

ENGINE_TYPE(ButtonControl, "Patterns.Portable.Controlls.ButtonControl");

}  // namespace Patterns::Portable::Controlls
