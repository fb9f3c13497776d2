#pragma once
// The aim marker of the HUD: while automatic aiming is on, `panel` spins about its forward axis at
// -90 degrees per second of frame time.
#include "Architecture/Core/View/UIController.h"

namespace Game::UI {

class AimButtonUIController : public Architecture::Core::View::UIController {
public:
    static constexpr float DegreesPerSecond = -90.0f;

    void OnFrame() override;
};

}  // namespace Game::UI
