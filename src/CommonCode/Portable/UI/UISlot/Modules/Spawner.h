#pragma once
// A plain spawner: takes copies of any template it is handed, each from that template's own pool
// (pools are keyed by object name). Copies are not re-parented. T is a component kind (the copy's
// component of that kind is handed out) or Engine::SceneObject (the copy itself).
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Pool/IPool.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ISpawner.h"

namespace Patterns::Portable::UI::UISlot::Modules {

template <class T>
class Spawner : public ISpawner<T> {
public:
    const std::vector<Engine::Ref<T>>& Spawned() const override { return _spawned; }

    T* Spawn(T* instance) override {
        Patterns::Pool::IPool* pool = PoolOf(instance);
        if (!pool) {
            Engine::Debug::LogException("Trying spawn NULL", "Exception");
            return nullptr;
        }
        auto* go = pool->template Spawn<Engine::SceneObject>();
        if (!go) return nullptr;
        T* copy = KindOf(go);
        if (!copy) {
            // Another template of the same name without a T: give the object back rather than lose it.
            Patterns::Pool::SmartPool::GiveBackWrongKind(pool, go, "[Spawner] ");
            return nullptr;
        }
        _spawned.emplace_back(copy);
        SetupInstance(copy, pool);
        return copy;
    }
    void Despawn(T* item) override {
        if (!Engine::Exists(item)) {
            Engine::Debug::LogError("Null Object");
            return;
        }
        Patterns::Pool::IPool* pool = PoolOf(item);
        auto it =
            std::find_if(_spawned.begin(), _spawned.end(), [item](const Engine::Ref<T>& r) { return r.Get() == item; });
        if (it != _spawned.end()) _spawned.erase(it);
        if (pool) pool->DespawnObject(ObjectOf(item));
    }
    // In list order; copies destroyed elsewhere are skipped.
    void DespawnAll() {
        for (auto& r : _spawned)
            if (r)
                if (Patterns::Pool::IPool* pool = PoolOf(r.Get())) pool->DespawnObject(ObjectOf(r.Get()));
        _spawned.clear();
    }

protected:
    // A hook for derived spawners.
    virtual void SetupInstance(T* /*item*/, Patterns::Pool::IPool* /*pool*/) {}

    static Patterns::Pool::IPool* PoolOf(T* item) {
        if (!Engine::Exists(item)) return nullptr;
        return Patterns::Pool::SmartPool::Instance()->PoolManager().GetOrCreatePool<Engine::SceneObject>(
            ObjectOf(item));
    }
    static Engine::SceneObject* ObjectOf(T* item) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return item;
        else
            return item->Owner();
    }
    static T* KindOf(Engine::SceneObject* go) {
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return go;
        else
            return go->template GetComponent<T>();
    }

    std::vector<Engine::Ref<T>> _spawned;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
