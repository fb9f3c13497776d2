/*
 * Moves a knob with the pointer and reports its offset. All three drag events go through
 * UpdateStick(), so the end of a drag is limited and sent like any other point.
 */
#include "CommonCode/Portable/Controlls/JoystickComponent.h"

namespace Patterns::Portable::Controlls {

void JoystickComponent::OnBeginDrag(Engine::PointerData& eventData) {
    // Must be stored before UpdateStick() moves the knob, or the drag would end at the pointer.
    if (Engine::Transform* knob = stick.Get()) {
        const Engine::Vector3 p = knob->Position();
        startPosition = {p.x, p.y};
    }
    UpdateStick(eventData.position);
}

void JoystickComponent::OnDrag(Engine::PointerData& eventData) { UpdateStick(eventData.position); }

void JoystickComponent::OnEndDrag(Engine::PointerData&) { UpdateStick(startPosition); }

void JoystickComponent::UpdateStick(const Engine::Vector2& point) {
    Engine::Transform* knob = stick.Get();
    if (!knob) return;
    knob->SetPosition({point.x, point.y, 0.0f});
    // Setting the world position first lets the transform give the offset from the parent. With
    // radius 50, local (120, 160) has length 200, shrinks to (30, 40) and sends (0.6, 0.8).
    Engine::Vector3 local = knob->LocalPosition();
    const float limit = radius > 0.0f ? radius : 0.0f;
    if (local.Magnitude() > limit) {
        local = local.Magnitude() > 0.0f ? local * (limit / local.Magnitude()) : Engine::Vector3{};
        knob->SetLocalPosition(local);
    }
    if (!OnInputUpdate) return;
    OnInputUpdate->Invoke(radius > 0.0f ? Engine::Vector2{local.x / radius, local.y / radius} : Engine::Vector2{});
}

}  // namespace Patterns::Portable::Controlls
