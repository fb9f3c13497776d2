/*
 * Returns objects to the shared pool, or runs a stored action in its place. The transform
 * overloads resolve the owning object and forward to the object overloads, and the list overload
 * sends its items one by one down the same path. With neither an action nor a pool instance, a
 * call does nothing.
 */
#include "CommonCode/Patterns/Pool/DespawnHelper.h"

#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"

namespace Patterns::Pool {

ENGINE_TYPE(DespawnHelper, "Patterns.Pool.DespawnHelper")
    .Base<Engine::Component>()
    .Field("Delay", &DespawnHelper::Delay);

namespace {
Engine::SceneObject* ObjectOf(Engine::Transform* transform) {
    return Engine::Exists(transform) ? transform->Owner() : nullptr;
}
}  // namespace

void DespawnHelper::Despawn() {
    if (action_) action_();
}

// A set action replaces the pool return and is not told which object was meant.
void DespawnHelper::Despawn(Engine::SceneObject* object) {
    if (action_)
        action_();
    else if (SmartPool* pool = SmartPool::Instance())
        pool->Despawn(object);
}

void DespawnHelper::Despawn(Engine::Transform* transform) { Despawn(ObjectOf(transform)); }

// A zero delay takes the immediate path, where a set action can step in; any other delay goes
// straight to the pool.
void DespawnHelper::DespawnDelayed(Engine::SceneObject* object) {
    if (Delay == 0.0f)
        Despawn(object);
    else if (SmartPool* pool = SmartPool::Instance())
        pool->Despawn(object, Delay);
}

void DespawnHelper::DespawnDelayed(Engine::Transform* transform) { DespawnDelayed(ObjectOf(transform)); }

void DespawnHelper::Despawn(Patterns::Modularity::ScriptableModularSystem::SceneObjectList* list) {
    if (!list) {
        Engine::Debug::LogError("[DespawnHelper] Despawn: no list on " + (Owner() ? Owner()->Name() : std::string{}),
                                this);
        return;
    }
    // Reads the front afresh each round because a return may itself edit the list. With A, B
    // listed, if returning A already removed it, B is now in front and stays for the next round;
    // otherwise A is removed here, so the loop always advances.
    while (!list->Modules().empty()) {
        // Held by value, since a reference into the list would dangle once the item is removed.
        const Engine::Ref<Engine::SceneObject> first = list->Modules().front();
        Despawn(first.Get());
        // The return may have changed the list; take out the item that was first.
        if (!list->Modules().empty() && list->Modules().front() == first) list->RemoveModule(first);
    }
}

}  // namespace Patterns::Pool
