/*
 * Turns the changing distance between two held pointers into the value of one virtual axis.
 * Pointer events fill, refresh and empty the two slots, a drag compares the present distance with
 * the stored one, and the frame step zeroes or fades the value once drags stop coming. OnEnable
 * has to make the axis first; until then SetValue does nothing.
 */
#include "Packages/TouchInput/Pinch.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Debug.h"
#include "engine/text/Invariant.h"
#include "engine/time/Time.h"

namespace TouchInput {

namespace {
bool Holds(const std::optional<Engine::PointerData>& slot, const Engine::PointerData& eventData) {
    return slot && slot->pointerId == eventData.pointerId;
}
}  // namespace

void Pinch::OnEnable() {
    // Made once and registered again at each enable, so a later change of PinchAxisName does not
    // reach an existing axis.
    if (!_pinchAxis) _pinchAxis.ptr = std::make_shared<Engine::VirtualAxis>(PinchAxisName);
    Engine::VirtualInput::RegisterVirtualAxis(_pinchAxis.ptr);
}

void Pinch::OnDisable() { Engine::VirtualInput::UnRegisterVirtualAxis(_pinchAxis.ptr); }

void Pinch::SetValue(float value) {
    if (_pinchAxis) _pinchAxis->SetValue(value);
}

void Pinch::OnPointerDown(Engine::PointerData& eventData) {
    if (Holds(Touches[0], eventData) || Holds(Touches[1], eventData)) return;
    for (auto& slot : Touches)
        if (!slot) {
            slot = eventData;
            return;
        }
}

void Pinch::OnPointerUp(Engine::PointerData& eventData) {
    for (auto& slot : Touches)
        if (Holds(slot, eventData)) {
            slot.reset();
            // -1 stands for no distance yet. Without the reset, the next pair of fingers would be
            // measured against the old pair's distance and the value would jump.
            _lastFrameMagnitude = -1.0f;
        }
    if (!PreserveInertia) SetValue(0.0f);
}

void Pinch::OnDrag(Engine::PointerData& eventData) {
    for (auto& slot : Touches)
        if (Holds(slot, eventData)) slot = eventData;
    if (!Touches[0] || !Touches[1]) return;
    const Engine::Vector2 p0 = Touches[0]->position;
    const Engine::Vector2 p1 = Touches[1]->position;
    // Dividing by the screen size keeps the value independent of resolution: on a screen 1000
    // wide, fingers 300 apart horizontally give m = 3, and closing to 200 gives m = 2 and a value
    // of 1.
    const float dx = (p0.x - p1.x) * 10.0f / static_cast<float>(Engine::Screen::Width());
    const float dy = (p0.y - p1.y) * 10.0f / static_cast<float>(Engine::Screen::Height());
    const float m = std::sqrt(dx * dx + dy * dy);
    if (_lastFrameMagnitude == -1.0f) _lastFrameMagnitude = m;
    const float value = _lastFrameMagnitude - m;
    SetValue(value);
    _lastFrameMagnitude = m;
    _lastDragFrameNumber = static_cast<std::int32_t>(Engine::Time::RenderedFrameCount());
    Engine::Debug::Log("OnDrag Value:" + Engine::Invariant::FormatFloat(value), this);
    Engine::Debug::Log("  _lastFrameMagnitude: " + Engine::Invariant::FormatFloat(_lastFrameMagnitude), this);
    Engine::Debug::Log("Touches[0] : " + p0.ToString(), this);
    Engine::Debug::Log("Touches[1] : " + p1.ToString(), this);
}

void Pinch::OnDragMouse(const Engine::PointerData& eventData) {
    // No camera renders during the frame step, so the rendering camera's name is empty.
    Engine::Debug::Log("Camera? ", this);
    Engine::Debug::Log("OnDragMouse " + Engine::Invariant::FormatFloat(eventData.delta.y), this);
    SetValue(eventData.delta.y);
    // The stamp keeps OnFrame from zeroing the wheel value at once.
    _lastDragFrameNumber = static_cast<std::int32_t>(Engine::Time::RenderedFrameCount());
}

void Pinch::OnFrame() {
    if (!_pinchAxis) return;
    // With the last drag in frame 10, frame 12 still keeps the value (10 < 10 is false) and frame
    // 13 zeroes it.
    if (IsTouched() && _lastDragFrameNumber < Engine::Time::RenderedFrameCount() - 2) SetValue(0.0f);
    if (PreserveInertia && !IsTouched()) FadeAxis(*_pinchAxis, Friction);
}

}  // namespace TouchInput
