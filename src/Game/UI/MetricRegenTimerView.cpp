/*
 * Recomputes the remaining time from the metric's fractional part every frame, so no countdown
 * state is kept.
 */
#include "Game/UI/MetricRegenTimerView.h"

#include <cmath>

#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(MetricRegenTimerView, "Game.UI.MetricRegenTimerView");

float MetricRegenTimerView::Remaining() const {
    // The negated comparison also catches NaN, besides zero and negative speeds.
    if (!_metric || !(regenSpeed > 0.0f)) return 0.0f;
    const float value = _metric->Value();
    // At the default speed, 3.25 leaves 0.75 / 0.0055555557, about 135 s, shown as "2:15"; exactly
    // 3 shows a full "3:00".
    return (1.0f - (value - std::floor(value))) / regenSpeed;
}

std::string MetricRegenTimerView::Format(float seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(seconds, 0.0f)));
    const long long rest = whole % 60;
    return std::to_string(whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void MetricRegenTimerView::OnFrame() {
    if (Engine::Text* text = _text.Get()) text->SetText(Format(Remaining()));
}

}  // namespace Game::UI
