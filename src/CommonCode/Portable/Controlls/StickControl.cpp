/*
 * Drives a virtual stick from pointer events. OnStart has to record the rest position, and
 * OnPointerDown the touch point, before OnDrag can turn a pointer position into an offset. OnDrag
 * limits that offset, moves the knob and sends the scaled value; OnPointerUp puts the knob back
 * and sends zero.
 */
#include "CommonCode/Portable/Controlls/StickControl.h"

#include "CommonCode/Portable/Controlls/OnScreenEvents.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectUtility.h"

namespace Patterns::Portable::Controlls {

Engine::Transform& StickControl::Knob() { return stick ? *stick : GetTransform(); }

void StickControl::OnStart() {
    const Engine::Vector2 rest = Knob().AnchoredPosition();
    m_StartPos = {rest.x, rest.y, 0.0f};
}

Engine::Vector2 StickControl::LocalPoint(const Engine::PointerData& eventData) {
    Engine::Transform& knob = Knob();
    // The parent does not move with the knob, so a drag does not shift the coordinates it is
    // measured in. A knob without a parent uses its own rectangle.
    const Engine::Transform& parent = knob.Parent() ? *knob.Parent() : knob;
    Engine::Vector2 local;
    Engine::RectUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position, eventData.pressCamera.Get(),
                                                            local);
    return local;
}

void StickControl::OnPointerDown(Engine::PointerData* eventData) {
    m_PointerDownPos = LocalPoint(OnScreenEvents::Require(eventData));
}

void StickControl::OnDrag(Engine::PointerData* eventData) {
    Engine::PointerData& data = OnScreenEvents::Require(eventData);
    Engine::Vector2 offset = LocalPoint(data) - m_PointerDownPos;
    // Limiting the length rather than each axis keeps the direction: with range 50, (60, 80) has
    // length 100 and becomes (30, 40), which is sent as (0.6, 0.8).
    if (offset.Magnitude() > m_MovementRange) offset = offset.Normalized() * m_MovementRange;
    Knob().SetAnchoredPosition(Engine::Vector2{m_StartPos.x, m_StartPos.y} + offset);
    // A range of 0 or less keeps the knob at rest and sends zero (not 0 / 0).
    const Engine::Vector2 value = m_MovementRange > 0.0f ? offset / m_MovementRange : Engine::Vector2{};
    data.delta = value;
    SendValueToControl(value);
}

void StickControl::OnPointerUp(Engine::PointerData* eventData) {
    OnScreenEvents::Require(eventData);
    Knob().SetAnchoredPosition({m_StartPos.x, m_StartPos.y});
    SendValueToControl(Engine::Vector2{0.0f, 0.0f});
}

void StickControl::DebugLog(const std::string& msg) { Engine::Debug::Log("[Input] Joystick: " + msg, this); }

}  // namespace Patterns::Portable::Controlls
