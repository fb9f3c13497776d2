#pragma once
// A named on-screen button of the virtual input registry (see VirtualInput.h): pressed or not, with
// the frame of its last press and release (-1 before the first) and the pointer event of the last
// press. Pressing a pressed button does nothing. Main thread only.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/input/InputButton.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class VirtualButton : public InputButton {
public:
    explicit VirtualButton(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool IsPressed() const { return pressed_; }
    std::int64_t LastPressedFrame() const { return lastPressedFrame_; }
    std::int64_t LastReleasedFrame() const { return lastReleasedFrame_; }
    const PointerData& LastPressEvent() const { return lastPressEvent_; }

    void Press();
    void Press(const PointerData& eventData);
    void Release();

private:
    std::string name_;
    bool pressed_ = false;
    std::int64_t lastPressedFrame_ = -1;
    std::int64_t lastReleasedFrame_ = -1;
    PointerData lastPressEvent_;
};

}  // namespace Engine
