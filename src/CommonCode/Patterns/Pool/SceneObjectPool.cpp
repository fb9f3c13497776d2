/*
 * Implements the hooks that the pool core calls for scene objects, and the ways to destroy copies
 * or return them by parent. A free copy sits inactive under _root; a handed-out one starts active
 * with no parent.
 */
#include "CommonCode/Patterns/Pool/SceneObjectPool.h"

#include "engine/core/Runtime.h"

namespace Patterns::Pool {

Engine::SceneObject* SceneObjectPool::MakeCopy() {
    // A destroyed template gives null, which SpawnObject passes on to its caller.
    if (!asset) return nullptr;
    return Engine::Runtime::Current().Instantiate(*asset);
}

void SceneObjectPool::Activate(Engine::SceneObject* copy) {
    copy->GetTransform().SetParent(nullptr, true);
    copy->SetActive(true);
}

void SceneObjectPool::Deactivate(Engine::SceneObject* copy) {
    // Without a root the copy keeps its current parent and is only switched off.
    if (_root) copy->GetTransform().SetParent(&_root->GetTransform(), false);
    copy->SetActive(false);
}

void SceneObjectPool::Dispose(Engine::SceneObject* copy) {
    auto it = std::find_if(spawned.begin(), spawned.end(), [copy](const auto& r) { return r.Get() == copy; });
    if (it == spawned.end())
        Engine::Debug::LogError("[SmartPool] : Object Was Not In Pool. Dont use on Despawned Objects", copy);
    else
        spawned.erase(it);
    // Runs after the error above as well, so an object that was not handed out is still destroyed.
    if (Engine::Exists(copy)) Engine::Runtime::Current().Destroy(copy);
}

void SceneObjectPool::Dispose() {
    for (auto& r : spawned)
        if (r) Engine::Runtime::Current().Destroy(r.Get());
    for (auto& r : _despawned)
        if (r) Engine::Runtime::Current().Destroy(r.Get());
}

void SceneObjectPool::DespawnAll(Engine::Transform* parent) {
    auto snapshot = spawned;
    // Only the direct parent counts: a copy two levels below `parent` stays out.
    for (auto& r : snapshot)
        if (r && r->GetTransform().Parent() == parent) DespawnObject(r.Get());
}

}  // namespace Patterns::Pool
