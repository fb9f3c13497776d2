#pragma once
// The pause screen, a root screen of GameUIManager. Each button also sends the analytics event
// "Screen" / "Pause" / its label.
// - Play: root to the HUD canvas. OpenSettings: root to the settings screen.
// - Exit: the current slot is saved (SaveAll of the global slot), then the scene loader switches to
//   the menu scene.
#include "Architecture/Core/View/UIController.h"

namespace Game::UI {

class PauseUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* AnalyticsCategory = "Screen";
    static constexpr const char* AnalyticsAction = "Pause";

    void Play();
    void OpenSettings();
    void Exit();
};

}  // namespace Game::UI
