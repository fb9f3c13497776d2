#pragma once
// The progress panel of a running craft. UpdateProgress(timeLeft, craftTime), both in seconds: the
// text is the time left as a time span ("00:01:30") above 60 seconds, else whole seconds ("42"); the
// fill is (craftTime - timeLeft) / craftTime, full for a craft time of 0 or less.
#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class CraftProgressUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Text> ProgressText;   // scene data
    Engine::Ref<Engine::Image> ProgressFill;  // scene data

    void UpdateProgress(float timeLeft, float craftTime);
};

}  // namespace Game::UI
