/*
 * Sends the pointer position on press and zero on release.
 */
#include "CommonCode/Portable/Controlls/PositionControl.h"

#include "CommonCode/Portable/Controlls/OnScreenEvents.h"

namespace Patterns::Portable::Controlls {

void PositionControl::OnPointerDown(Engine::PointerData* eventData) {
    SendValueToControl(OnScreenEvents::Require(eventData).position);
}

void PositionControl::OnPointerUp(Engine::PointerData* eventData) {
    // The result is not needed; the call rejects missing event data before anything is sent.
    OnScreenEvents::Require(eventData);
    SendValueToControl(Engine::Vector2{0.0f, 0.0f});
}

}  // namespace Patterns::Portable::Controlls
