#pragma once
// A touch pad that is also a tap button: the two axes of TouchAxesPad, driven by the pointer's
// movement, plus the virtual button ButtonName ("Jump"). A tap (pointer up without dragging) presses
// the button and releases it at once, so both fall in the same frame. Clear() forgets the axes and
// the button (new ones are made at the next enable).
#include <memory>
#include <string>

#include "Packages/TouchInput/TouchAxesPad.h"
#include "engine/input/VirtualButton.h"
#include "engine/types/TypeRegistry.h"

namespace TouchInput {

class TouchpadButton : public TouchAxesPad {
public:
    std::string ButtonName = "Jump";

    void Clear();
    const std::shared_ptr<Engine::VirtualButton>& Button() const { return _button.ptr; }

protected:
    Engine::Vector2 DragAmount(const Engine::PointerData& eventData) const override { return eventData.delta; }
    void Released(Engine::PointerData& eventData) override;
    void RegisterControls() override;
    void UnregisterControls() override;

private:
    OwnedPerCopy<Engine::VirtualButton> _button;
};

ENGINE_TYPE(TouchpadButton, "TouchInput.TouchpadButton");

}  // namespace TouchInput
