#pragma once
// The "+N" popup of experience changes: each change adds delta x 10 to the shown sum ("+" and the sum
// rounded to a whole number, nothing after the "+" for a sum that rounds to 0). The text hides 2 s
// after the last change, fading its colour meanwhile; changes within 2 s of each other add up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace Game {

class LevelDeltaUIController : public Engine::Component {
public:
    static constexpr float HideSeconds = 2.0f;

    void ListenPlayerDelta(float delta);

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    Engine::Color DefaultColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Ref<Engine::Text> DeltaText;

    float Delta = 0.0f;

private:
    Engine::Routine Clear();
    void ShowText(bool state);

    Engine::RoutineHandle _clear;
    Engine::EventToken onDelta_;
};

}  // namespace Game
