/*
 * Forwards drag movement to an input control, noting the frame before the value is sent.
 */
#include "Game/Character/Input/OnScreen/TouchpadControl.h"

#include "engine/time/Time.h"

namespace Game::Character::Input {

void TouchpadControl::OnDrag(Engine::PointerData& eventData) {
    _lastDragFrameNumber = Engine::Time::FrameCount();
    SendValueToControl(eventData.delta);
}

}  // namespace Game::Character::Input
