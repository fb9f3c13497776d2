#include "CommonCode/Portable/GameConditions/ColliderCondition2D.h"

#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::GameConditions {

ENGINE_TYPE(ColliderCondition2D, "Patterns.Portable.GameConditions.ColliderCondition2D").Base<AbstractCondition>();

void ColliderCondition2D::SetActive(bool state) {
    if (Engine::Rigidbody2D* body = AttachedRigidbody.Get()) body->SetSimulated(state);
    ForEachAttached([state](Engine::Collider2D& collider) { collider.SetEnabled(state); });
}

}  // namespace Patterns::Portable::GameConditions
