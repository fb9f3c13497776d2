#pragma once
// A pool of scene-object copies parked inactive under the pool's root object.
#include "engine/core/SceneObject.h"
#include "CommonCode/Patterns/Pool/ObjectPool.h"

namespace Patterns::Pool {

class SceneObjectPool : public ObjectPool<Engine::SceneObject> {
public:
    SceneObjectPool(Engine::SceneObject* template_, Engine::SceneObject* root) : ObjectPool(template_), _root(root) {}

    // Destroys a handed-out copy instead of returning it.
    void Dispose(Engine::SceneObject* copy);
    void Dispose() override;
    // Returns the handed-out copies whose parent is `parent` (none: the root-level ones).
    void DespawnAll(Engine::Transform* parent);
    using ObjectPool::DespawnAll;

protected:
    Engine::SceneObject* MakeCopy() override;
    void Activate(Engine::SceneObject* copy) override;
    void Deactivate(Engine::SceneObject* copy) override;

private:
    Engine::Ref<Engine::SceneObject> _root;
};

}  // namespace Patterns::Pool
