#pragma once
// Developer panel of the running game: fog, day time, the direct shader level, the frame-rate target,
// the player's fly mode and immortality. Each lasts until the application ends; without a player the
// fly switch does nothing.
#include "Architecture/Core/View/UIController.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Tools::Admin {

class GameAdminUIController : public Architecture::Core::View::UIController {
public:
    void SetFog(const Engine::Toggle& toggle);
    // Warns "[DayCycleManager] No Instance! " when no day clock registered yet, then sets the day
    // clock found in the scene (none: dropped).
    void SetGameTime(const Engine::Slider& slider);
    // The global maximum shader level, directly: neither clamped nor stored.
    void SetShaderLod(const Engine::Slider& slider);
    void SetTargetFrameRate(const Engine::Slider& slider);
    void SetFly(const Engine::Toggle& toggle);
    void SetImmortal(const Engine::Toggle& toggle);
};

}  // namespace Tools::Admin
