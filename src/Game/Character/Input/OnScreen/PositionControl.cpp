/*
 * Feeds pointer presses on a screen element into an input control as positions.
 */
#include "Game/Character/Input/OnScreen/PositionControl.h"

#include "Game/Character/Input/OnScreen/OnScreenEvents.h"

namespace Game::Character::Input {

void PositionControl::OnPointerDown(Engine::PointerData* eventData) {
    SendValueToControl(OnScreenEvents::Require(eventData).position);
}

void PositionControl::OnPointerUp(Engine::PointerData* eventData) {
    // Called only for its check: missing data throws before the zero is sent.
    OnScreenEvents::Require(eventData);
    SendValueToControl(Engine::Vector2{0.0f, 0.0f});
}

}  // namespace Game::Character::Input
