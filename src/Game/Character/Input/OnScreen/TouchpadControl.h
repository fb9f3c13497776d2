#pragma once
// An on-screen touch pad: each drag sends the pointer's delta (screen pixels since the last event) to
// the control path's control and remembers the rendered frame. It sends nothing when the finger
// stops or lifts (a delta control reads zero in the frames after it was written).
#include <cstdint>
#include <string>

#include "Game/Character/Input/OnScreen/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Game::Character::Input {

class TouchpadControl : public OnScreenPathControl, public Engine::IDragHandler {
public:
    void OnDrag(Engine::PointerData& eventData) override;

    std::int64_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;  // not read
};

ENGINE_TYPE(TouchpadControl, "Game.Character.Input.TouchpadControl");

}  // namespace Game::Character::Input
