/*
 * Turns pointer events into control values. Require() runs first and throws on null, so a bad call
 * leaves the control's value unchanged.
 */
#include "CommonCode/Portable/Controlls/ButtonControl.h"

#include "CommonCode/Portable/Controlls/OnScreenEvents.h"

namespace Patterns::Portable::Controlls {

void ButtonControl::OnPointerDown(Engine::PointerData* eventData) {
    OnScreenEvents::Require(eventData);
    SendValueToControl(1.0f);
}

void ButtonControl::OnPointerUp(Engine::PointerData* eventData) {
    OnScreenEvents::Require(eventData);
    SendValueToControl(0.0f);
}

}  // namespace Patterns::Portable::Controlls
