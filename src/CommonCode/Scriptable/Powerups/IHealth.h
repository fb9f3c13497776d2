#pragma once
// A component whose object has a health value effects can heal (the damage receiver offers it).
#include "CommonCode/Patterns/RangedFloat/RangedFloatValue.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

class IHealth {
public:
    virtual ~IHealth() = default;
    virtual Patterns::RangedFloat::RangedFloatValue& Health() = 0;
};

ENGINE_INTERFACE(IHealth, "Effects.PowerupEffects.IHealth");

}  // namespace Effects::PowerupEffects
