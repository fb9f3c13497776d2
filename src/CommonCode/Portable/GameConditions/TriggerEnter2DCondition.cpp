#include "CommonCode/Portable/GameConditions/TriggerEnter2DCondition.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Portable/GameConditions/ConditionFilters.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(TriggerEnter2DCondition, "Patterns.Portable.GameConditions.TriggerEnter2DCondition")
    .Base<ColliderCondition2D>();

void TriggerEnter2DCondition::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::Debug::Log("OnTriggerEnter2D", this);
    if (!IsAnyEventActive()) return;
    if (Passes(*other.Owner()) && TriggerPasses(TriggerInteraction, other.IsTrigger()))
        OnTransform_Invoke(&other.GetTransform());
}

}  // namespace Patterns::Portable::GameConditions
