/*
 * Subscribes to its condition while enabled and turns each report into an ApplyEffect call on the
 * reported object's carrier. The condition is found on first need and then kept for later enables.
 */
#include "CommonCode/Scriptable/Powerups/EffectApplierComponent.h"

#include "CommonCode/Scriptable/Powerups/EffectsHandlerComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/types/TypeRegistry.h"

namespace Effects::PowerupEffects {

ENGINE_TYPE(EffectApplierComponent, "Effects.PowerupEffects.EffectApplierComponent");

EffectApplierComponent::AbstractCondition* EffectApplierComponent::Condition() {
    // looked_ is set even when the search finds nothing, so an object without a condition is not
    // searched again at each enable.
    if (!_condition && !looked_) {
        looked_ = true;
        _condition = Owner()->GetComponent<AbstractCondition>();
        if (!_condition) _condition = Owner()->GetComponentInChildren<AbstractCondition>(false);
    }
    return _condition.Get();
}

void EffectApplierComponent::OnEnable() {
    if (AbstractCondition* condition = Condition())
        onCall_ = condition->OnCall().Add(this, &EffectApplierComponent::Apply);
}

void EffectApplierComponent::OnDisable() {
    // Reads the field instead of calling Condition(), so disabling never starts a search; a
    // condition that is gone by now is skipped.
    if (AbstractCondition* condition = _condition.Get()) condition->OnCall().Remove(onCall_);
    onCall_ = {};
}

void EffectApplierComponent::Apply(Patterns::Portable::GameConditions::ConditionPayload payload) {
    // A report may carry no collider, or one that no longer exists, so this comes before its owner
    // is used.
    if (!Engine::Exists(payload.collider)) return;
    if (auto* carrier = payload.collider->Owner()->GetComponent<EffectsHandlerComponent>())
        carrier->ApplyEffect(_effect);
}

}  // namespace Effects::PowerupEffects
