#pragma once
// A two-axis value processor for binding definitions ("DPIVector2Processor"): the value divided by
// the screen's dots per inch on both axes (the default density when the screen reports none). Register() adds it to the
// input system once (the game's input map registers it before it reads its definition).
#include "engine/math/Vector2.h"

namespace Engine {
struct InputControlState;
}

namespace Patterns::Portable::Controlls {

class DPIVector2Processor {
public:
    static constexpr const char* Name = "DPIVector2Processor";
    static void Register();
    static Engine::Vector2 Process(const Engine::Vector2& value, const Engine::InputControlState* control);
};

}  // namespace Patterns::Portable::Controlls
