#pragma once
// An experience bonus from a pool: every experience gain of the player adds `_experiencePercents` of
// it on top (through the experience setter, so it adds no further bonus), taken from the pool, until
// the pool is spent; the grant that empties it is not cut, so the pool can end below 0. Progress is
// pool left / whole pool (reported after each grant); the carrier ends it once that is 0 or less.
// Ending it refills the pool. On a carrier that is not the player's it does nothing.
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "CommonCode/Scriptable/Powerups/ExperienceBonusData.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class ExperienceBonusEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(ExperienceBonusEffect)

    ExperienceBonusEffect() = default;
    // A copy keeps the pool, not the subscription.
    ExperienceBonusEffect(const ExperienceBonusEffect& other) : ContinuousEffect(other), _data(other._data) {}
    ~ExperienceBonusEffect() override;

    float Progress() const override;
    void SetProgress(float value) override { _data._lastExperience = _data._totalExperience * value; }

    void Apply() override;
    void Revert() override;

    // Editor-set.
    ExperienceBonusData _data;

private:
    void OnExperienceAdd(float amount);

    Engine::EventToken onExperienceAdd_;
};

ENGINE_TYPE(ExperienceBonusEffect, "Effects.PowerupEffects.ExperienceBonusEffect").Base<ContinuousEffect>();

}  // namespace Effects::PowerupEffects
