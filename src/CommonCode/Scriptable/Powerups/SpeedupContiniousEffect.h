#pragma once
// Multiplies the carrier object's speed by `SpeedFactor` while it runs and divides it back at the
// end; without an `ISpeed` on the object it does nothing.
#include "CommonCode/Scriptable/Powerups/Effect.h"

namespace Effects::PowerupEffects {

class SpeedupContiniousEffect : public Effect {
public:
    ENGINE_SETTINGS_ASSET(SpeedupContiniousEffect)

    void Apply() override;
    void Revert() override;

    // Editor-set.
    float SpeedFactor = 1.0f;
};

ENGINE_TYPE(SpeedupContiniousEffect, "Effects.PowerupEffects.SpeedupContiniousEffect").Base<Effect>();

}  // namespace Effects::PowerupEffects
