#include "CommonCode/Portable/GameConditions/AbstractCondition.h"

#include "engine/types/TypeRegistry.h"
#include "CommonCode/Portable/GameConditions/ConditionFilters.h"

namespace Patterns::Portable::GameConditions {

ENGINE_INTERFACE(IGameCondition, "Patterns.Portable.GameConditions.IGameCondition");
ENGINE_TYPE(AbstractCondition, "Patterns.Portable.GameConditions.AbstractCondition")
    .Base<Engine::Component>()
    .Implements<IGameCondition>()
    .Field("Mask", &AbstractCondition::Mask)
    .Field("Tag", &AbstractCondition::Tag);

void AbstractCondition::OnTransform_Invoke(Engine::Transform* other) {
    onHitTransform_.Raise(other);
    if (OnTransform.WiredCount() > 0) OnTransform.Invoke(other);
}

void AbstractCondition::ClearEvents() {
    onHitTransform_.Clear();
    onCall_.Clear();
}

bool AbstractCondition::IsAnyEventActive() const {
    return OnCondition.WiredCount() > 0 || OnTransform.WiredCount() > 0 || !onCall_.Empty() || !onHitTransform_.Empty();
}

void AbstractCondition::OnCallWrap(ConditionPayload payload) {
    onCall_.Raise(payload);
    if (OnCondition.WiredCount() > 0) OnCondition.Invoke();
}

bool AbstractCondition::Passes(const Engine::SceneObject& other) const {
    return LayerPasses(Mask, other) && TagPasses(Tag, other);
}

}  // namespace Patterns::Portable::GameConditions
