#pragma once
// A plain spawner with a fixed template, root and pool: every new copy is placed under the root
// (keeping its world position) and handed to the activation callback.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Pool/IPool.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ISpawner.h"

namespace Patterns::Portable::UI::UISlot::Modules {

template <class T>
class ComponentSpawner : public ISpawner<T> {
public:
    using Predicate = std::function<bool(T*)>;

    // Set by the owner (a derived class sets both in its constructor).
    Engine::Ref<T> Prefab;
    Engine::Ref<Engine::Transform> Root;

    const std::vector<Engine::Ref<T>>& Spawned() const override { return spawned; }

    void Initialize(std::function<void(T*)> activate) { _activate = std::move(activate); }

    // From the pool of the template; without a template, the pool of `instance` becomes this
    // spawner's pool.
    T* Spawn(T* instance) override {
        Patterns::Pool::IPool* pool = Pool();
        if (!pool) {
            pool = PoolOf(instance);
            SetPool(pool);
        }
        if (!pool) {
            Engine::Debug::LogException("Trying spawn NULL", "Exception");
            return nullptr;
        }
        auto* go = pool->template Spawn<Engine::SceneObject>();
        T* copy = go ? go->template GetComponent<T>() : nullptr;
        if (!copy) {
            if (go) Patterns::Pool::SmartPool::GiveBackWrongKind(pool, go, "[ComponentSpawner] ");
            return nullptr;
        }
        Activate(copy);
        spawned.emplace_back(copy);
        return copy;
    }
    // A copy of the fixed template as its M; none when it is not an M. The instance is not used: a
    // component spawner's copies are always of its template (without one this gives nothing).
    template <class M>
    M* Spawn(T* /*instance*/) {
        T* copy = Spawn(Prefab.Get());
        return copy ? dynamic_cast<M*>(copy) : nullptr;
    }
    void Despawn(T* item) override {
        if (!Engine::Exists(item)) {
            Engine::Debug::LogError("Null Object");
            return;
        }
        auto it =
            std::find_if(spawned.begin(), spawned.end(), [item](const Engine::Ref<T>& r) { return r.Get() == item; });
        if (it != spawned.end()) spawned.erase(it);
        if (Patterns::Pool::IPool* pool = Pool()) pool->DespawnObject(item->Owner());
    }
    T* GetSlot(const Predicate& predicate) const {
        for (const auto& r : spawned)
            if (r && predicate(r.Get())) return r.Get();
        return nullptr;
    }
    // Every live copy back to the pool; the list ends empty.
    virtual void Clear() {
        Patterns::Pool::IPool* pool = Pool();
        if (pool)
            for (auto& r : spawned)
                if (r) pool->DespawnObject(r->Owner());
        spawned.clear();
    }

protected:
    std::vector<Engine::Ref<T>> spawned;

private:
    void Activate(T* copy) {
        copy->GetTransform().SetParent(Root.Get(), true);
        if (_activate) _activate(copy);
    }
    static Patterns::Pool::IPool* PoolOf(T* item) {
        if (!Engine::Exists(item)) return nullptr;
        return Patterns::Pool::SmartPool::Instance()->PoolManager().GetOrCreatePool<Engine::SceneObject>(item->Owner());
    }
    // The stored pool while it is still registered with the live pool singleton, else the pool of
    // the template (found or created), stored.
    Patterns::Pool::IPool* Pool() {
        if (_pool && StillRegistered()) return _pool;
        _pool = nullptr;
        SetPool(PoolOf(Prefab.Get()));
        return _pool;
    }
    void SetPool(Patterns::Pool::IPool* pool) {
        _pool = pool;
        poolOwner_ = pool ? Patterns::Pool::SmartPool::Instance() : nullptr;
    }
    bool StillRegistered() const {
        if (!poolOwner_) return false;
        for (auto& p : poolOwner_->PoolManager().Pools())
            if (p.get() == _pool) return true;
        return false;
    }

    std::function<void(T*)> _activate;
    Patterns::Pool::IPool* _pool = nullptr;
    Engine::Ref<Patterns::Pool::SmartPool> poolOwner_;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
