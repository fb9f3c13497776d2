#pragma once
// An on-screen touch pad: each drag sends the pointer's delta (screen pixels since the last event) to
// the control path's control and remembers the rendered frame. It sends nothing when the finger
// stops or lifts (a delta control reads zero in the frames after it was written).
#include <cstdint>
#include <string>

#include "CommonCode/Portable/Controlls/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class TouchpadControl : public OnScreenPathControl, public Engine::IDragHandler {
public:
    void OnDrag(Engine::PointerData& eventData) override;

    std::int64_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;  // not read
};

ENGINE_TYPE(TouchpadControl, "Patterns.Portable.Controlls.TouchpadControl");

}  // namespace Patterns::Portable::Controlls
