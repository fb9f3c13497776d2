/*
 * Scales the speed in place and undoes it by division: with a factor of 1.5, a speed of 4 becomes
 * 6 and then 4 again. SpeedFactor has to stay unchanged and nonzero between Apply and Revert.
 */
#include "CommonCode/Scriptable/Powerups/SpeedupContiniousEffect.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "engine/core/SceneObject.h"
#include "CommonCode/Scriptable/Powerups/ISpeed.h"

namespace Effects::PowerupEffects {

namespace {
ISpeed* SpeedOf(const EffectsHandlerComponent* handler) {
    return handler ? handler->Owner()->GetComponent<ISpeed>() : nullptr;
}
}  // namespace

void SpeedupContiniousEffect::Apply() {
    if (auto* speed = SpeedOf(Handler())) speed->Speed().SetValue(speed->Speed().Value() * SpeedFactor);
}

void SpeedupContiniousEffect::Revert() {
    if (auto* speed = SpeedOf(Handler())) speed->Speed().SetValue(speed->Speed().Value() / SpeedFactor);
}

}  // namespace Effects::PowerupEffects
