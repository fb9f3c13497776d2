/*
 * Hands its owner back to SmartPool, either on a direct Despawn() or from OnFrame once the
 * renderer exists and reports itself not visible.
 */
#include "CommonCode/Patterns/Pool/InvisibleDespawner.h"

#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"

namespace Patterns::Pool {

ENGINE_TYPE(InvisibleDespawner, "Patterns.Pool.InvisibleDespawner").Base<Engine::Component>();

void InvisibleDespawner::Reset() { _renderer = GetComponent<Engine::Renderer>(); }

void InvisibleDespawner::Despawn() {
    // With no SmartPool instance the object stays as it is.
    if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(Owner());
}

void InvisibleDespawner::OnFrame() {
    if (Engine::Renderer* renderer = _renderer.Get(); renderer && !renderer->IsVisible()) Despawn();
}

}  // namespace Patterns::Pool
