#pragma once
// The premium account: every experience gain of the player adds `ExperiencePercents` of it on top,
// for as long as it runs. Its progress is always 1 (setting it does nothing), so it never ends by
// itself. On a carrier that is not the player's it does nothing.
#include "CommonCode/Scriptable/Powerups/ContinuousEffect.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class PremiumAccountEffect : public ContinuousEffect {
public:
    ENGINE_SETTINGS_ASSET(PremiumAccountEffect)

    PremiumAccountEffect() = default;
    // A copy keeps the share, not the subscription.
    PremiumAccountEffect(const PremiumAccountEffect& other)
        : ContinuousEffect(other), ExperiencePercents(other.ExperiencePercents) {}
    ~PremiumAccountEffect() override;

    float Progress() const override { return 1.0f; }
    void SetProgress(float) override {}

    void Apply() override;
    void Revert() override;

    // Editor-set.
    float ExperiencePercents = 0.0f;

private:
    Engine::EventToken onExperienceAdd_;
};

ENGINE_TYPE(PremiumAccountEffect, "Effects.PowerupEffects.PremiumAccountEffect").Base<ContinuousEffect>();

}  // namespace Effects::PowerupEffects
