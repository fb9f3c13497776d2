#include "CommonCode/Portable/GameConditions/TriggerCondition.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Portable/GameConditions/ConditionFilters.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(TriggerCondition, "Patterns.Portable.GameConditions.TriggerCondition")
    .Base<Engine::Component>()
    .Field("collisionLayer", &TriggerCondition::collisionLayer)
    .Field("collistionTag", &TriggerCondition::collistionTag);

bool TriggerCondition::Passes(const Engine::Collider& other) const {
    return LayerPasses(collisionLayer, *other.Owner()) && TriggerPasses(triggerInteraction, other.IsTrigger()) &&
           TagPasses(collistionTag, *other.Owner());
}

void TriggerCondition::OnTriggerEnter(Engine::Collider& other) {
    if (Passes(other)) OnEnter.Raise(&other);
}

void TriggerCondition::OnTriggerExit(Engine::Collider& other) {
    if (Passes(other)) OnExit.Raise(&other);
}

}  // namespace Patterns::Portable::GameConditions
