#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Portable/GameConditions/ConditionFilters.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(TriggerEnterCondition, "Patterns.Portable.GameConditions.TriggerEnterCondition")
    .Base<ColliderCondition>()
    .Field("TriggerInteraction", &TriggerEnterCondition::TriggerInteraction);

void TriggerEnterCondition::OnStart() {
    ForEachAttached([](Engine::Collider& collider) { collider.SetIsTrigger(true); });
}

void TriggerEnterCondition::OnTriggerEnter(Engine::Collider& other) {
    if (!AnyAttached()) Engine::Debug::LogError("AttachedColliders " + Owner()->Name(), this);
    if (!IsAnyEventActive()) return;
    if (!Passes(*other.Owner()) || !TriggerPasses(TriggerInteraction, other.IsTrigger())) return;
    const Engine::Ref<Engine::Transform> transform = &other.GetTransform();
    OnCallWrap({&other, nullptr});
    if (transform) OnTransform_Invoke(transform.Get());  // a subscriber may have destroyed it
}

}  // namespace Patterns::Portable::GameConditions
