#pragma once
// The plain effect: applied when it begins, reverted when it ends; it stays until its carrier lets it
// go. Subclasses fill Apply and Revert.
#include "CommonCode/Scriptable/Powerups/GenericEffect.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

class EffectsHandlerComponent;

class Effect : public GenericEffect<EffectsHandlerComponent> {
public:
    ENGINE_SETTINGS_ASSET(Effect)

    void Begin(EffectsHandlerComponent* handler) override;
    void Apply() override {}
    void Revert() override {}
    void End(EffectsHandlerComponent* handler) override;
};

ENGINE_TYPE(Effect, "Effects.PowerupEffects.Effect");

}  // namespace Effects::PowerupEffects
