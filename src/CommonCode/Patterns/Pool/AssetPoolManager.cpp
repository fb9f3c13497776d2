/*
 * Builds the pool that fits an asset's kind and gives it a holder object under one shared root,
 * made when the first holder needs it.
 */
#include "CommonCode/Patterns/Pool/AssetPoolManager.h"

#include "engine/core/Runtime.h"
#include "CommonCode/Patterns/Pool/ComponentPool.h"
#include "CommonCode/Patterns/Pool/SceneObjectPool.h"

namespace Patterns::Pool {

Engine::SceneObject* AssetPoolManager::PoolRoot() {
    // The reference also tests false once the root is destroyed, so a fresh one is then made and
    // kept across loads.
    if (!_poolRoot) {
        auto* root = Engine::SceneObject::Create(RootName);
        Engine::Runtime::Current().KeepAcrossLoads(root);
        _poolRoot = root;
    }
    return _poolRoot.Get();
}

Engine::SceneObject* AssetPoolManager::MakePoolRoot(const std::string& name) {
    auto* holder = Engine::SceneObject::Create(name);
    holder->GetTransform().SetParent(&PoolRoot()->GetTransform(), false);
    return holder;
}

std::unique_ptr<IPool> AssetPoolManager::CreateInternal(Engine::Object* asset) {
    // Any other kind gives null, and CreatePool then registers nothing.
    if (auto* go = dynamic_cast<Engine::SceneObject*>(asset))
        return std::make_unique<SceneObjectPool>(go, MakePoolRoot(go->Name()));
    if (auto* c = dynamic_cast<Engine::Component*>(asset))
        return std::make_unique<ComponentPool>(c, MakePoolRoot(c->Owner()->Name()));
    return nullptr;
}

}  // namespace Patterns::Pool
