#include "CommonCode/Portable/GameConditions/ColliderCondition.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(ColliderCondition, "Patterns.Portable.GameConditions.ColliderCondition").Base<AbstractCondition>();

void ColliderCondition::SetActive(bool state) {
    if (Engine::Rigidbody* body = AttachedRigidbody.Get()) body->SetDetectCollisions(state);
    ForEachAttached([state](Engine::Collider& collider) { collider.SetEnabled(state); });
}

}  // namespace Patterns::Portable::GameConditions
