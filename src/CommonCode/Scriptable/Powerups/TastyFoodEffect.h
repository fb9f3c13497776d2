#pragma once
// A food effect that is not made yet: starting or ending it throws NotImplementedException (the
// carrier logs a failed start and drops it).
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"

namespace Effects::PowerupEffects {

class TastyFoodEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(TastyFoodEffect)

    void Apply() override;
    void Revert() override;
};

ENGINE_TYPE(TastyFoodEffect, "Effects.PowerupEffects.TastyFoodEffect").Base<ContinuousEffect>();

}  // namespace Effects::PowerupEffects
