/*
 * Shows a counter's value in a text label; the text changes only when the counter raises a new
 * value while this is enabled.
 */
#include "CodeLinked/Optimization/FramesCounterUIController.h"

#include "engine/text/Format.h"

namespace CodeLinked::Optimization {

void FramesCounterUIController::UpdateUI(int fps) {
    if (display) display->SetText(Engine::Format(DISPLAY_FORMAT, fps));
}

void FramesCounterUIController::OnEnable() { _counter.Listen(targetRate, this, &FramesCounterUIController::UpdateUI); }

void FramesCounterUIController::OnDisable() { _counter.Stop(); }

}  // namespace CodeLinked::Optimization
