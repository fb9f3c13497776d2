/*
 * Forwards each drag's delta unchanged to the control, after noting the frame it arrived in.
 */
#include "CommonCode/Portable/Controlls/TouchpadControl.h"

#include "engine/time/Time.h"

namespace Patterns::Portable::Controlls {

void TouchpadControl::OnDrag(Engine::PointerData& eventData) {
    _lastDragFrameNumber = Engine::Time::FrameCount();
    SendValueToControl(eventData.delta);
}

}  // namespace Patterns::Portable::Controlls
