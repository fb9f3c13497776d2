/*
 * Formats a time span for the trip timer and writes it to one text, doing nothing when that text
 * is not set.
 */
#include "Game/GlobalMap/PathUIController.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

std::string PathUIController::TimerText(const Engine::TimeSpan& span) {
    std::string text = span.ToString();
    const std::size_t dot = text.find('.');
    // "00:01:05.5000000" is cut at index 8 to "00:01:05"; a span of whole seconds below a day has
    // no dot and passes unchanged.
    return dot == std::string::npos ? text : text.substr(0, dot);
}

void PathUIController::UpdateTimer(const Engine::TimeSpan& span) { UpdateTimer(TimerText(span)); }

void PathUIController::UpdateTimer(const std::string& text) {
    if (Engine::Text* timer = _timerText.Get()) timer->SetText(text);
}

void PathUIController::SetActive(bool state) {
    if (Engine::Text* timer = _timerText.Get()) timer->Owner()->SetActive(state);
}

ENGINE_TYPE(PathUIController, "Game.GlobalMap.PathUIController");

}  // namespace Game::GlobalMap
