#include "CommonCode/Portable/GameConditions/CollisionEnterCondition.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(CollisionCondition, "Patterns.Portable.GameConditions.CollisionCondition").Base<ColliderCondition>();
ENGINE_TYPE(CollisionEnterCondition, "Patterns.Portable.GameConditions.CollisionEnterCondition")
    .Base<CollisionCondition>();

void CollisionEnterCondition::OnStart() {
    ForEachAttached([](Engine::Collider& collider) { collider.SetIsTrigger(false); });
}

void CollisionEnterCondition::OnCollisionEnter(const Engine::Collision& collision) {
    if (!IsAnyEventActive()) return;
    Engine::Transform* other = collision.transform.Get();
    if (!other || !Passes(*other->Owner())) return;
    if (CollisionCallback) CollisionCallback(collision);
    OnCallWrap({nullptr, &collision});
    if (collision.transform) OnTransform_Invoke(collision.transform.Get());  // a subscriber may have destroyed it
}

}  // namespace Patterns::Portable::GameConditions
