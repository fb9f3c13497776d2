#pragma once
// An effect with a remaining amount: 1 is full, 0 or less is finished.
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

class IContinuousEffects {
public:
    virtual ~IContinuousEffects() = default;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
    virtual bool IsComplete() const = 0;
};

ENGINE_INTERFACE(IContinuousEffects, "Effects.PowerupEffects.IContinuousEffects");

}  // namespace Effects::PowerupEffects
