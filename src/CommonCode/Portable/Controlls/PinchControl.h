#pragma once
// An on-screen pinch over two finger-position actions (`_finger1`, `_finger2`). While both fingers
// are down, each drag sends the change of the fingers' distance (in screen pixels; positive while
// they close, negative while they spread) to the control path's control: the first drag of a pinch
// sends 0. A pinch whose last drag is more than two rendered frames old sends 0 every frame while it
// lasts; a release forgets the distance and ends the pinch.
#include <cstdint>
#include <string>

#include "engine/input/InputActionReference.h"
#include "CommonCode/Portable/Controlls/OnScreenPathControl.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class PinchControl : public OnScreenPathControl,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
public:
    void OnFrame() override;
    void OnPointerDown(Engine::PointerData&) override {}
    void OnPointerUp(Engine::PointerData& eventData) override;
    void OnDrag(Engine::PointerData& eventData) override;

    // Scene data.
    Engine::InputActionReference _finger1;
    Engine::InputActionReference _finger2;

    double _lastFrameMagnitude = -1.0;  // -1: none
    std::int64_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;
};

ENGINE_TYPE(PinchControl, "Patterns.Portable.Controlls.PinchControl");

}  // namespace Patterns::Portable::Controlls
