#pragma once
// An effect with a progress that runs Execute every frame while its carrier is active; the carrier
// ends it once IsComplete (progress at 0 or below). Subclasses that change their progress publish it
// with InvokeOnProgressUpdated (to the carrier's record, then OnEffectUpdated).
#include "CommonCode/Scriptable/Powerups/Effect.h"
#include "CommonCode/Scriptable/Powerups/IContinuousEffects.h"
#include "engine/events/Event.h"

namespace Effects::PowerupEffects {

class ContinuousEffect : public Effect, public IContinuousEffects {
public:
    ENGINE_SETTINGS_ASSET(ContinuousEffect)

    ContinuousEffect() = default;
    // A copy keeps the values, not the subscribers or the running state.
    ContinuousEffect(const ContinuousEffect& other) : Effect(other), progress_(other.progress_) {}
    ContinuousEffect& operator=(const ContinuousEffect&) = delete;

    float Progress() const override { return progress_; }
    void SetProgress(float value) override { progress_ = value; }
    bool IsComplete() const override { return Progress() <= 0.0f; }

    virtual void Execute() {}

    void Begin(EffectsHandlerComponent* handler) override;
    void End(EffectsHandlerComponent* handler) override;
    void InvokeOnProgressUpdated();

    Engine::Event<ContinuousEffect*> OnEffectUpdated;

private:
    float progress_ = 1.0f;
    Engine::EventToken execute_;
};

ENGINE_TYPE(ContinuousEffect, "Effects.PowerupEffects.ContinuousEffect")
    .Base<Effect>()
    .Implements<IContinuousEffects>();

}  // namespace Effects::PowerupEffects
