#pragma once
// Heals the player over `_time` seconds: every frame `_totalHeal` x frame time / seconds left is
// added to the player's health, then the frame time leaves the seconds left. Progress is seconds left
// / `_time` (setting it sets the seconds left); it never reports its progress, so its record keeps the
// value it was added with. When it ends, the seconds left are full again. On a carrier that is not the
// player's it does nothing.
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"

namespace Effects::PowerupEffects {

class ContinuousHealEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(ContinuousHealEffect)

    float Progress() const override { return _time > 0.0f ? _executionTime / _time : 0.0f; }
    void SetProgress(float value) override { _executionTime = _time * value; }
    bool IsComplete() const override { return _executionTime <= 0.0f; }

    void Apply() override {}
    void Execute() override;
    void Revert() override { _executionTime = _time; }

    float ExecutionTime() const { return _executionTime; }

    // Editor-set.
    float _totalHeal = 0.0f;
    float _time = 0.0f;
    float _executionTime = 0.0f;
};

ENGINE_TYPE(ContinuousHealEffect, "Effects.PowerupEffects.ContinuousHealEffect").Base<ContinuousEffect>();

}  // namespace Effects::PowerupEffects
