#pragma once
// A two-finger pinch area publishing the virtual axis "Pinch" (PinchAxisName).
//
// - Pointer down puts the pointer in the first free slot of Touches (a pointer already there, by its
//   pointer id, keeps its slot; a third finger finds none and is ignored). Pointer up empties its slot
//   and forgets the last distance; without PreserveInertia the value drops to 0.
// - A drag while both slots hold a pointer measures the fingers' distance m, the full screen counting
//   10 each way: value = last m - m (positive while the fingers close), 0 on a gesture's first drag.
//   Each such drag logs four lines ("OnDrag Value:", "  _lastFrameMagnitude: ", "Touches[0] : ",
//   "Touches[1] : ").
// - OnDragMouse (the wheel path) logs "Camera? " and "OnDragMouse " and takes the vertical delta.
// - The pinch counts as touched while a slot holds a pointer, as the pads do: a touched pinch whose
//   last drag is more than two rendered frames old reads 0; an untouched one fades with Friction
//   when PreserveInertia is on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Packages/TouchInput/TouchAxesPad.h"
#include "engine/types/TypeRegistry.h"

namespace TouchInput {

class Pinch : public Engine::Component,
              public Engine::IPointerDownHandler,
              public Engine::IPointerUpHandler,
              public Engine::IDragHandler {
public:
    Engine::Ref<Engine::Camera> CurrentEventCamera;
    std::string PinchAxisName = "Pinch";
    bool PreserveInertia = true;
    float Friction = 3.0f;
    // The pointers of the gesture, as they were at their last event.
    std::array<std::optional<Engine::PointerData>, 2> Touches;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(Engine::PointerData& eventData) override;
    void OnPointerUp(Engine::PointerData& eventData) override;
    void OnDrag(Engine::PointerData& eventData) override;
    void OnDragMouse(const Engine::PointerData& eventData);

    bool IsTouched() const { return Touches[0].has_value() || Touches[1].has_value(); }
    const std::shared_ptr<Engine::VirtualAxis>& PinchAxis() const { return _pinchAxis.ptr; }
    float LastFrameMagnitude() const { return _lastFrameMagnitude; }

private:
    void SetValue(float value);

    OwnedPerCopy<Engine::VirtualAxis> _pinchAxis;
    std::int32_t _lastDragFrameNumber = 0;
    float _lastFrameMagnitude = -1.0f;
};

ENGINE_TYPE(Pinch, "TouchInput.Pinch");

}  // namespace TouchInput
