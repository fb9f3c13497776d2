#pragma once
// The registry of pools, searched in registration order.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "CommonCode/Patterns/Pool/IPool.h"

namespace Patterns::Pool {

class AbstractPoolManager {
public:
    virtual ~AbstractPoolManager() = default;

    // The first registered pool that serves the asset for copies of kind T.
    template <class T>
    IPool* GetPool(const Engine::Object* asset) const {
        for (auto& p : _pools)
            if (p->template IsAvailable<T>(asset)) return p.get();
        return nullptr;
    }
    template <class T>
    IPool* CreatePool(Engine::Object* asset) {
        auto pool = CreateInternal(asset);
        if (!pool) return nullptr;
        _pools.push_back(std::move(pool));
        return _pools.back().get();
    }
    // None for a missing asset.
    template <class T>
    IPool* GetOrCreatePool(Engine::Object* asset) {
        if (!Engine::Exists(asset)) return nullptr;
        if (IPool* p = GetPool<T>(asset)) return p;
        return CreatePool<T>(asset);
    }
    // Disposes the pool (every copy destroyed) and forgets it; its root object stays.
    template <class T>
    void DeletePool(const Engine::Object* asset) {
        IPool* p = GetPool<T>(asset);
        if (!p) return;
        p->Dispose();
        std::erase_if(_pools, [p](const auto& u) { return u.get() == p; });
    }

    const std::vector<std::unique_ptr<IPool>>& Pools() const { return _pools; }

protected:
    virtual std::unique_ptr<IPool> CreateInternal(Engine::Object* asset) = 0;

    std::vector<std::unique_ptr<IPool>> _pools;
};

}  // namespace Patterns::Pool
