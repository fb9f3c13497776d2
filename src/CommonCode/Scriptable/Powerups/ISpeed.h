#pragma once
// A component whose object has a speed value effects can scale. No component of the game offers it
// yet, so the speed-up effect changes nothing.
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

class ISpeed {
public:
    virtual ~ISpeed() = default;
    virtual Patterns::RangedFloat::RangedFloatValue& Speed() = 0;
    virtual void SetSpeed(const Patterns::RangedFloat::RangedFloatValue& value) = 0;
};

ENGINE_INTERFACE(ISpeed, "Effects.PowerupEffects.ISpeed");

}  // namespace Effects::PowerupEffects
