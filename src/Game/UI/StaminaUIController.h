#pragma once
// The stamina bar: shown while the game time is at most `timer` + `cooldownTime` (checked on every
// player update), where `timer` is the last change of its fill; so it hides 3 s after the last change.
// UpdatePercents(value) moves the fill; StartDrowFailIndication() flashes the tint `_lowColor` and
// fades it back to `_defaultColor` over 1 s of real time.
#include <limits>

#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace Game::UI {

class StaminaUIController : public Engine::Component {
public:
    // Scene data.
    Engine::Ref<Portable::UI::Views::Modules::FillDelayUIModule> _dynamicImage;
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::Image> tintImage;
    Engine::Color _lowColor{0.5f, 0.0f, 0.0f, 1.0f};
    Engine::Color _defaultColor{0.0f, 0.0f, 0.0f, 0.5f};
    float cooldownTime = 3.0f;
    static constexpr float FadeSeconds = 1.0f;

    float timer = std::numeric_limits<float>::lowest();

    void UpdatePercents(float value);
    void StartDrowFailIndication();
    void OnPlayerUpdate();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine FadeBack();

    Engine::RoutineHandle fade_;
    Engine::EventToken update_, changed_;
};

}  // namespace Game::UI
