/*
 * Finds a 2D collider's body through its owner, giving null when unowned.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return Owner() ? Owner()->GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

}  // namespace Engine
