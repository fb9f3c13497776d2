#pragma once
// An on-screen stick: relative to where the finger went down, not to the knob's centre. A drag moves
// the knob by the offset from the touch-down point (at most movementRange() UI units), overwrites the
// event's delta with offset / range and sends that (each axis in -1..1) to the control path's
// control; release recentres the knob and sends exactly (0, 0). Points are taken in the local
// coordinates of the knob's parent rectangle (the knob is `stick`, else the own transform).
// Missing event data is a caller error (std::invalid_argument naming "eventData").
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "CommonCode/Portable/Controlls/OnScreenPathControl.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class StickControl : public OnScreenPathControl,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
public:
    float movementRange() const { return m_MovementRange; }
    void SetMovementRange(float value) { m_MovementRange = value; }

    void OnStart() override;
    void OnPointerDown(Engine::PointerData& eventData) override { OnPointerDown(&eventData); }
    void OnPointerUp(Engine::PointerData& eventData) override { OnPointerUp(&eventData); }
    void OnDrag(Engine::PointerData& eventData) override { OnDrag(&eventData); }
    void OnPointerDown(Engine::PointerData* eventData);
    void OnPointerUp(Engine::PointerData* eventData);
    void OnDrag(Engine::PointerData* eventData);

    // Logs "[Input] Joystick: " + msg.
    void DebugLog(const std::string& msg);

    // Scene data.
    float m_MovementRange = 50.0f;
    Engine::Ref<Engine::Transform> stick;
    Engine::Ref<Engine::Transform> area;  // not read
    Engine::Vector3 m_StartPos;
    Engine::Vector2 m_PointerDownPos;

private:
    Engine::Transform& Knob();
    Engine::Vector2 LocalPoint(const Engine::PointerData& eventData);
};

ENGINE_TYPE(StickControl, "Patterns.Portable.Controlls.StickControl");

}  // namespace Patterns::Portable::Controlls
