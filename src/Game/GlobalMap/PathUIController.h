#pragma once
// The trip timer of boat travel: one text.
//
// - `TimerText(span)`: the span's standard text ([-][d.]hh:mm:ss[.fffffff]) cut before its first '.':
//   hours:minutes:seconds below a day (a leading '-' when negative), only the day count from one day on.
// - `UpdateTimer(span)` writes that; `UpdateTimer(text)` writes the text as it is.
// - `SetActive(state)`: shows or hides the text's object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"

namespace Game::GlobalMap {

class PathUIController : public Engine::Component {
public:
    Engine::Ref<Engine::Text> _timerText;

    static std::string TimerText(const Engine::TimeSpan& span);

    void UpdateTimer(const Engine::TimeSpan& span);
    void UpdateTimer(const std::string& text);
    void SetActive(bool state);
};

}  // namespace Game::GlobalMap
