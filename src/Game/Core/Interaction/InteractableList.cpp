/*
 * Answers whether an option lies in a box or within a distance of a point. Both tests share one
 * helper that treats a missing or disabled collider as none.
 */
#include "Game/Core/Interaction/InteractableList.h"

namespace SciptableObjects::SerializableList {

namespace {
Engine::Collider* EnabledCollider(InteractableList::Module& module) {
    Engine::Collider* collider = module.Collider();
    return collider && collider->IsActiveAndEnabled() ? collider : nullptr;
}
}  // namespace

bool InteractableList::ColliderReaches(Module& module, const Engine::Bounds& bounds) {
    Engine::Collider* collider = EnabledCollider(module);
    return collider && collider->GetBounds().Intersects(bounds);
}

bool InteractableList::IsNear(Module& module, const Engine::Vector3& point, float radius) {
    // Squared lengths are compared: radius 2 gives limit 4, and a distance of exactly 2 is not
    // near.
    const float limit = radius * radius;
    if (Engine::Collider* collider = EnabledCollider(module);
        collider && (collider->ClosestPoint(point) - point).SqrMagnitude() < limit)
        return true;
    // Also reached when an enabled collider is too far away, so the position alone can still
    // qualify.
    return (module.GetTransform().Position() - point).SqrMagnitude() < limit;
}

}  // namespace SciptableObjects::SerializableList
