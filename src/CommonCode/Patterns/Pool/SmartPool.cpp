/*
 * Routes spawns and returns of scene objects to the SceneObjectPool that the AssetPoolManager
 * gives for them. The template forms of Spawn go through SpawnCopy and then place the copy; the
 * path forms first turn the path into a template. A single return goes through Despawn, either at
 * once or from a TimedDespawn routine whose handle waits in DespawnBuffer under the object's
 * instance id. The DespawnAll forms go straight to the pools.
 */
#include "CommonCode/Patterns/Pool/SmartPool.h"

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"

namespace Patterns::Pool {

// The manager is built on first use, so callers go through this method and not through
// _poolManager, which may still be null.
AssetPoolManager& SmartPool::PoolManager() {
    if (!_poolManager) _poolManager = std::make_unique<AssetPoolManager>();
    return *_poolManager;
}

void SmartPool::LogNullSpawn() { Engine::Debug::LogException("Trying spawn NULL", "Exception", this); }

// Lookup only: null when no pool serves the object, or when the pool found is not a
// SceneObjectPool.
SceneObjectPool* SmartPool::FindPool(const Engine::SceneObject* obj) {
    return dynamic_cast<SceneObjectPool*>(PoolManager().GetPool<Engine::SceneObject>(obj));
}

// Spawning and returning use this form, which may make a pool. Dispose, GetSpawned and
// DespawnAll(root) use FindPool, so that asking about an unpooled object creates nothing.
SceneObjectPool* SmartPool::ResolvePool(Engine::SceneObject* obj) {
    if (SceneObjectPool* p = FindPool(obj)) return p;
    return dynamic_cast<SceneObjectPool*>(PoolManager().GetOrCreatePool<Engine::SceneObject>(obj));
}

Engine::SceneObject* SmartPool::SpawnCopy(Engine::SceneObject* template_) {
    SceneObjectPool* pool = ResolvePool(template_);
    return pool ? pool->Spawn<Engine::SceneObject>() : nullptr;
}

Engine::SceneObject* SmartPool::Spawn(Engine::SceneObject* template_) {
    if (!Engine::Exists(template_)) {
        LogNullSpawn();
        return nullptr;
    }
    return SpawnCopy(template_);
}

Engine::SceneObject* SmartPool::Spawn(Engine::SceneObject* template_, Engine::Transform* parent) {
    Engine::SceneObject* copy = Spawn(template_);
    if (copy) copy->GetTransform().SetParent(parent, true);
    return copy;
}

Engine::SceneObject* SmartPool::Spawn(Engine::SceneObject* template_, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation) {
    // A missing template is an error line in this form, so it tests for itself and calls SpawnCopy
    // directly; going through Spawn(template_) would log the exception line instead.
    if (!Engine::Exists(template_)) {
        Engine::Debug::LogError("[SmartPool] -> Trying spawn NULL", this);
        return nullptr;
    }
    Engine::SceneObject* copy = SpawnCopy(template_);
    if (copy) copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

Engine::SceneObject* SmartPool::Spawn(Engine::SceneObject* template_, Engine::Transform* parent,
                                      const Engine::Vector3& localScale) {
    Engine::SceneObject* copy = Spawn(template_, parent);
    // Set after the parenting, so the given local scale is the one that stands.
    if (copy) copy->GetTransform().SetLocalScale(localScale);
    return copy;
}

Engine::SceneObject* SmartPool::Spawn(Engine::SceneObject* template_, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation, Engine::Transform* parent,
                                      const Engine::Vector3& localScale) {
    Engine::SceneObject* copy = Spawn(template_);
    if (!copy) return nullptr;
    // Position and rotation are written before the copy gets its parent, the local scale after it;
    // changing this order can change where the copy ends up.
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    copy->GetTransform().SetParent(parent, true);
    copy->GetTransform().SetLocalScale(localScale);
    return copy;
}

Engine::SceneObject* SmartPool::LoadTemplate(const std::string& path) {
    // HasCurrent() is tested first so that Current() is not reached without a template set. The
    // caller gets null both for that case and for an unknown path.
    if (!Engine::Templates::HasCurrent() || !Engine::Templates::Current().Has(path)) return nullptr;
    return Engine::Templates::Current().Get(path);
}

Engine::SceneObject* SmartPool::Spawn(const std::string& resourcesPath) {
    Engine::SceneObject* template_ = LoadTemplate(resourcesPath);
    if (!template_) {
        Engine::Debug::LogException("[SmartPool] No Object On Path: " + resourcesPath, "Exception");
        return nullptr;
    }
    return Spawn(template_);
}

Engine::SceneObject* SmartPool::Spawn(const std::string& resourcesPath, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation) {
    Engine::SceneObject* template_ = LoadTemplate(resourcesPath);
    if (!template_) {
        Engine::Debug::LogError("[SmartPool] No Object On Path: " + resourcesPath, this);
        return nullptr;
    }
    return Spawn(template_, position, rotation);
}

Engine::SceneObject* SmartPool::Spawn(const std::string& resourcePath, const Engine::Vector3& position,
                                      const Engine::Quaternion& rotation, Engine::Transform* parent,
                                      const Engine::Vector3& localScale) {
    Engine::SceneObject* template_ = LoadTemplate(resourcePath);
    if (!template_) Engine::Debug::LogError("[SmartPool] -> Trying spawn NULL " + resourcePath, this);
    return Spawn(template_, position, rotation, parent, localScale);
}

void SmartPool::GiveBackWrongKind(IPool* pool, Engine::SceneObject* copy, const std::string& who) {
    Engine::Debug::LogError(who + copy->Name() + " has no component of the spawned kind", copy);
    // The copy was already recorded as handed out, so it has to go back through the pool to become
    // free again. With a null pool only the log line is written.
    if (pool) pool->DespawnObject(copy);
}

void SmartPool::CancelTimed(const Engine::SceneObject* obj) {
    auto it = DespawnBuffer.find(obj->GetInstanceID());
    // No pending return is the normal case for a plain Despawn, so it is not reported.
    if (it == DespawnBuffer.end()) return;
    Engine::StopRoutine(it->second);
    DespawnBuffer.erase(it);
}

void SmartPool::Despawn(Engine::SceneObject* target) {
    if (!Engine::Exists(target)) {
        Engine::Debug::LogException("Trying Despawn NULL", "Exception", this);
        return;
    }
    if (SceneObjectPool* pool = ResolvePool(target)) pool->Despawn(target);
    // A timer left running would hit the copy's next use: with Despawn(obj, 5), a plain
    // Despawn(obj) at 2 s and a new spawn at 3 s, the old routine would take the copy back at 5 s.
    CancelTimed(target);
}

// The target is held as a Ref because it may be destroyed during the wait; the routine then ends
// without a return.
Engine::Routine SmartPool::TimedDespawn(SmartPool* pool, Engine::Ref<Engine::SceneObject> target, float time) {
    co_await Engine::WaitSeconds{time};
    if (target) {
        // Forget the record first: Despawn would stop this very routine.
        pool->DespawnBuffer.erase(target->GetInstanceID());
        pool->Despawn(target.Get());
    }
}

void SmartPool::Despawn(Engine::SceneObject* target, float time) {
    if (!Engine::Exists(target)) {
        Engine::Debug::LogException("Trying Despawn NULL", "Exception", this);
        return;
    }
    // The first request wins: Despawn(obj, 5) followed by Despawn(obj, 1) still returns the object
    // after the first 5 seconds. Once that record is gone, a new request is accepted.
    if (DespawnBuffer.count(target->GetInstanceID())) {
        Engine::Debug::LogError("!ContainsKey", this);
        return;
    }
    auto& slot = DespawnBuffer[target->GetInstanceID()];
    slot = Engine::StartRoutine(this, TimedDespawn(this, target, time));
}

void SmartPool::Dispose(Engine::SceneObject* target) {
    if (!Engine::Exists(target)) {
        Engine::Debug::LogException("Trying Despawn NULL", "Exception", this);
        return;
    }
    // An object that no pool serves is not destroyed here; only its pending timed return is
    // cancelled.
    if (SceneObjectPool* pool = FindPool(target)) pool->Dispose(target);
    CancelTimed(target);
}

void SmartPool::DespawnAll() {
    for (auto& p : PoolManager().Pools())
        if (auto* sp = dynamic_cast<SceneObjectPool*>(p.get())) sp->DespawnAll();
}

void SmartPool::DespawnAll(Engine::Transform* root) {
    if (!Engine::Exists(root)) {
        Engine::Debug::LogError("[SmartPool] -> Cant Disable by Null Parent.", this);
        return;
    }
    // Returning a copy moves it under its pool's root and so changes the children of `root`; the
    // loop therefore runs over a local list.
    std::vector<Engine::Transform*> children = root->Children();
    for (Engine::Transform* child : children)
        if (SceneObjectPool* pool = FindPool(child->Owner())) pool->Despawn(child->Owner());
}

void SmartPool::DespawnAll(const std::vector<Engine::SceneObject*>& list) {
    if (list.empty()) return;
    // Each pool picks out its own handed-out copies, so the list may mix templates, and entries
    // that no pool has handed out are passed over without a log line.
    for (auto& p : PoolManager().Pools())
        if (auto* sp = dynamic_cast<SceneObjectPool*>(p.get())) sp->DespawnAll(list);
}

Engine::SceneObject* SmartPool::GetSpawned(Engine::SceneObject* template_) {
    SceneObjectPool* pool = FindPool(template_);
    if (!pool) return nullptr;
    // Copies are recorded in hand-out order, so this is the longest-out one that still exists. It
    // stays handed out.
    for (auto& r : pool->Spawned())
        if (r) return r.Get();
    return nullptr;
}

void SmartPool::DeletePool(Engine::SceneObject* template_) { PoolManager().DeletePool<Engine::SceneObject>(template_); }

}  // namespace Patterns::Pool
