/*
 * Heals by passing the sum of the current health and HealValue to SetValue on the IHealth found on
 * the carrier's owner.
 */
#include "CommonCode/Scriptable/Powerups/HealupEffect.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Scriptable/Powerups/IHealth.h"

namespace Effects::PowerupEffects {

void HealupEffect::Apply() {
    auto* handler = Handler();
    if (auto* health = handler ? handler->Owner()->GetComponent<IHealth>() : nullptr)
        health->Health().SetValue(health->Health().Value() + HealValue);
}

}  // namespace Effects::PowerupEffects
