#pragma once
// Adds `HealValue` to the health of the carrier's object once, when it begins (an object without an
// `IHealth` is left alone). Nothing is taken back at the end.
#include "CommonCode/Scriptable/Powerups/Effect.h"

namespace Effects::PowerupEffects {

class HealupEffect : public Effect {
public:
    ENGINE_SETTINGS_ASSET(HealupEffect)

    void Apply() override;

    // Editor-set.
    float HealValue = 0.0f;
};

ENGINE_TYPE(HealupEffect, "Effects.PowerupEffects.HealupEffect").Base<Effect>();

}  // namespace Effects::PowerupEffects
