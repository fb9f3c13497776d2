#include "CommonCode/Portable/Controlls/DPIVector2Processor.h"

#include "engine/camera/Screen.h"
#include "engine/input/InputSystem.h"

namespace Patterns::Portable::Controlls {

void DPIVector2Processor::Register() {
    auto& input = Engine::InputSystem::Current();
    if (input.HasProcessor(Name)) return;
    input.RegisterProcessor(Name, [](const Engine::InputParameters&) -> Engine::InputProcessorFn { return &Process; });
}

Engine::Vector2 DPIVector2Processor::Process(const Engine::Vector2& value, const Engine::InputControlState*) {
    // A screen that reports no density (0) would give infinite values: take the default density.
    const float dpi = Engine::Screen::Dpi() > 0.0f ? Engine::Screen::Dpi() : Engine::Screen::DefaultDpi;
    return value / dpi;
}

}  // namespace Patterns::Portable::Controlls
