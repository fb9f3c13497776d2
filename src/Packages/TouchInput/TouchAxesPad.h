#pragma once
// What the two touch pads share (DirectionPad, TouchpadButton): a horizontal and a vertical virtual
// axis, made at the first enable and registered while the pad is enabled.
//
// - Pointer down marks the pad touched and counts as a drag; pointer up ends the touch (values drop
//   to 0 at once when PreserveInertia is off).
// - A drag writes the amount (DragAmount) to the axes ControlMoveAxis names (bit 1 horizontal, bit 2
//   vertical); both axes always take the screen and press position.
// - Every frame: a touch whose last drag is more than two rendered frames old clears both axes; with
//   PreserveInertia and no touch the values fade by clamp01(Friction x frame time).
// A copied pad makes its own axes (the original's are not shared).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/VirtualAxis.h"
#include "engine/ui/PointerEvents.h"

namespace TouchInput {

// A shared_ptr that a copy does not share: the copy starts empty.
template <class T>
struct OwnedPerCopy {
    std::shared_ptr<T> ptr;
    OwnedPerCopy() = default;
    OwnedPerCopy(const OwnedPerCopy&) {}
    OwnedPerCopy& operator=(const OwnedPerCopy&) { return *this; }
    T* operator->() const { return ptr.get(); }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
};

// value = lerp(value, 0, clamp01(friction x frame time)).
void FadeAxis(Engine::VirtualAxis& axis, float friction);

class TouchAxesPad : public Engine::Component,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IDragHandler {
public:
    static constexpr std::int32_t HorizontalBit = 1;
    static constexpr std::int32_t VerticalBit = 2;

    Engine::Ref<Engine::Camera> CurrentEventCamera;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    bool PreserveInertia = true;
    float Friction = 3.0f;
    std::int32_t ControlMoveAxis = 3;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(Engine::PointerData& eventData) override;
    void OnPointerUp(Engine::PointerData& eventData) override;
    void OnDrag(Engine::PointerData& eventData) override;

    // The input adapters mark a pad touched before they press it.
    void MarkTouched() { _isCurrentlyTweaking = true; }
    bool IsTouched() const { return _isCurrentlyTweaking; }
    const std::shared_ptr<Engine::VirtualAxis>& HorizontalAxis() const { return _horizintalAxis.ptr; }
    const std::shared_ptr<Engine::VirtualAxis>& VerticalAxis() const { return _verticalAxis.ptr; }

protected:
    virtual Engine::Vector2 DragAmount(const Engine::PointerData& eventData) const = 0;
    // After the touch ended, before the values drop (PreserveInertia off).
    virtual void Released(Engine::PointerData&) {}
    // Makes the missing controls, then registers them; the reverse.
    virtual void RegisterControls();
    virtual void UnregisterControls();
    void ClearAxes();

    OwnedPerCopy<Engine::VirtualAxis> _horizintalAxis;
    OwnedPerCopy<Engine::VirtualAxis> _verticalAxis;
    std::int32_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;
};

}  // namespace TouchInput
