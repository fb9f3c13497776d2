#pragma once
// An on-screen stick whose value goes to an event asset (OnInputUpdate) rather than the input
// registry. A drag puts the knob (`stick`) under the pointer, pulled back to `radius` canvas units
// from its base (the knob's parent), and sends (local x / radius, local y / radius): each in -1..1,
// length at most 1. The end of a drag puts the knob back where the drag began and sends that value.
// A radius of 0 or less keeps the knob on its base and sends (0, 0).
#include <memory>

#include "CommonCode/Scriptable/ScriptableEvents/ScriptableEventVector2.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Patterns::Portable::Controlls {

class JoystickComponent : public Engine::Component,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    float radius = 50.0f;
    Engine::Ref<Engine::Transform> stick;
    Engine::Vector2 startPosition;
    std::shared_ptr<Effects::ScriptableEvents::ScriptableEventVector2> OnInputUpdate;

    void OnBeginDrag(Engine::PointerData& eventData) override;
    void OnDrag(Engine::PointerData& eventData) override;
    void OnEndDrag(Engine::PointerData& eventData) override;

private:
    void UpdateStick(const Engine::Vector2& point);
};

ENGINE_TYPE(JoystickComponent, "Patterns.Portable.Controlls.JoystickComponent");

}  // namespace Patterns::Portable::Controlls
