#pragma once
// Puts its effect on the carrier of whatever object its condition reports (a collider whose object
// has an EffectsHandlerComponent); other payloads are ignored. The condition is scene data, else the
// first one on this object or its children (looked up once).
#include <memory>

#include "CommonCode/Portable/GameConditions/AbstractCondition.h"
#include "CommonCode/Scriptable/Powerups/Effect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Effects::PowerupEffects {

class EffectApplierComponent : public Engine::Component {
public:
    using AbstractCondition = Patterns::Portable::GameConditions::AbstractCondition;

    void Apply(Patterns::Portable::GameConditions::ConditionPayload payload);
    AbstractCondition* Condition();

    void OnEnable() override;
    void OnDisable() override;

    // Editor-set.
    std::shared_ptr<Effect> _effect;
    Engine::Ref<AbstractCondition> _condition;

private:
    bool looked_ = false;
    Engine::EventToken onCall_;
};

}  // namespace Effects::PowerupEffects
