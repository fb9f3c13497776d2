#pragma once
// A named on-screen axis of the virtual input registry (see VirtualInput.h): a value and the screen
// position and press position of the pointer that set it last. Main thread only.
#include <string>
#include <utility>

#include "engine/input/InputButton.h"
#include "engine/math/Vector2.h"

namespace Engine {

class VirtualAxis : public InputButton {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }
    const Vector2& ScreenPosition() const { return screenPosition_; }
    void SetScreenPosition(const Vector2& position) { screenPosition_ = position; }
    const Vector2& PressPosition() const { return pressPosition_; }
    void SetPressPosition(const Vector2& position) { pressPosition_ = position; }

    // value = lerp(value, 0, clamp01(strength)): 1 clears it, 0 keeps it.
    void Clear(float strength = 1.0f);

private:
    std::string name_;
    float value_ = 0.0f;
    Vector2 screenPosition_;
    Vector2 pressPosition_;
};

}  // namespace Engine
