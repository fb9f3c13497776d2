#pragma once
// The pool of an experience bonus: the whole amount, the share of every gain it adds, and what is
// left of it (which the last grant can take below 0).
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

struct ExperienceBonusData {
    float _totalExperience = 0.0f;
    float _experiencePercents = 0.0f;  // a share: 0.5 adds half of every gain
    float _lastExperience = 0.0f;
};

ENGINE_TYPE(ExperienceBonusData, "Effects.PowerupEffects.ExperienceBonusData")
    .Field("_totalExperience", &ExperienceBonusData::_totalExperience)
    .Field("_experiencePercents", &ExperienceBonusData::_experiencePercents)
    .Field("_lastExperience", &ExperienceBonusData::_lastExperience);

}  // namespace Effects::PowerupEffects
