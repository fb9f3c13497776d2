/*
 * The handler is set before Apply and cleared only after Revert, so both can reach the carrier
 * through Handler().
 */
#include "CommonCode/Scriptable/Powerups/Effect.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"

namespace Effects::PowerupEffects {

void Effect::Begin(EffectsHandlerComponent* handler) {
    SetHandler(handler);
    Apply();
}

void Effect::End(EffectsHandlerComponent* /*handler*/) {
    Revert();
    SetHandler(nullptr);
}

}  // namespace Effects::PowerupEffects
