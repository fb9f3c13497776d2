#include "CommonCode/Portable/GameConditions/CollisionEnter2DCondition.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(CollisionEnter2DCondition, "Patterns.Portable.GameConditions.CollisionEnter2DCondition")
    .Base<ColliderCondition2D>();

void CollisionEnter2DCondition::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (!IsAnyEventActive()) return;
    Engine::Transform* other = collision.transform.Get();
    if (other && Passes(*other->Owner())) OnTransform_Invoke(other);
}

}  // namespace Patterns::Portable::GameConditions
