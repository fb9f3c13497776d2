#pragma once
// The health and hunger bars over a tamed creature (the "TameCanvas" object). `Init(camera, health,
// hunger)`: the canvas's world camera, then the hunger fill, then the health fill. `SetHealth` and
// `SetHunger` set one fill (0 to 1). Missing parts are skipped.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Scripts::Game::UI {

class SmartAITameUIController : public ::Engine::Component {
public:
    void Init(::Engine::Camera* camera, float health, float hunger) {
        if (auto* canvas = _canvas.Get()) canvas->SetWorldCamera(camera);
        SetHunger(hunger);
        SetHealth(health);
    }
    void SetHealth(float value) {
        if (auto* image = _healthImage.Get()) image->SetFillAmount(value);
    }
    void SetHunger(float value) {
        if (auto* image = _hungerImage.Get()) image->SetFillAmount(value);
    }

    // Scene data.
    ::Engine::Ref<::Engine::Canvas> _canvas;
    ::Engine::Ref<::Engine::Image> _healthImage;
    ::Engine::Ref<::Engine::Image> _hungerImage;
};

ENGINE_TYPE(SmartAITameUIController, "Scripts.Game.UI.SmartAITameUIController");

}  // namespace Scripts::Game::UI
