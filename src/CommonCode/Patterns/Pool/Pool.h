/*
 * Keeps each copy on one of two lists: spawned while it is in use, _despawned while it is free.
 * SpawnObject moves a free copy across or has AllocNew build one, and DespawnObject moves it back.
 * The derived class supplies MakeCopy and the Setup, Activate and Deactivate hooks; Setup runs
 * once per new copy, the other two on every hand-out and return.
 */
#pragma once
// The pool core: the template, the copies handed out and a last-in-first-out stack of free copies.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Pool/IPool.h"

namespace Patterns::Pool {

template <class T>
class Pool : public IPool {
public:
    explicit Pool(T* template_) : asset(template_) {}

    const std::vector<Engine::Ref<T>>& Spawned() const { return spawned; }
    T* Asset() const { return asset.Get(); }

    Engine::Object* SpawnObject() override {
        T* copy = nullptr;
        // Copies destroyed while free leave dead refs, which are logged and dropped here. With
        // free copies [a, b], b is handed out first; if b is dead, a is.
        while (!_despawned.empty() && !copy) {
            Engine::Ref<T> top = _despawned.back();
            _despawned.pop_back();
            copy = top.Get();
            if (!copy) Engine::Debug::LogError("Null Asset: " + TemplateName());
        }
        if (!copy) copy = AllocNew();
        if (!copy) return nullptr;
        Activate(copy);
        spawned.emplace_back(copy);
        return copy;
    }

    void DespawnObject(Engine::Object* item) override {
        T* t = dynamic_cast<T*>(item);
        const bool isFree =
            std::any_of(_despawned.begin(), _despawned.end(), [t](const auto& r) { return r.Get() == t; });
        if (!Engine::Exists(item) || !t || isFree) {
            Engine::Debug::LogError("[Pool] Cant Despawn " + (item ? item->ToString() : std::string("null")));
            return;
        }
        // A copy missing from spawned is still accepted and becomes free here.
        auto it = std::find_if(spawned.begin(), spawned.end(), [t](const auto& r) { return r.Get() == t; });
        if (it != spawned.end()) spawned.erase(it);
        Deactivate(t);
        _despawned.emplace_back(t);
    }

    void DespawnAll() {
        // DespawnObject erases from spawned, so the loop runs over a copy of the list; iterating
        // the member itself would use invalidated iterators.
        auto snapshot = spawned;
        for (auto& r : snapshot) DespawnObject(r.Get());
    }
    void DespawnAll(const std::vector<T*>& items) {
        auto snapshot = spawned;
        for (auto& r : snapshot)
            if (std::find(items.begin(), items.end(), r.Get()) != items.end()) DespawnObject(r.Get());
    }

protected:
    virtual T* MakeCopy() = 0;
    virtual std::string TemplateName() const = 0;
    virtual void Setup(T* /*copy*/) {}
    virtual void Activate(T* /*copy*/) {}
    virtual void Deactivate(T* /*copy*/) {}

    T* AllocNew() {
        T* copy = MakeCopy();
        if (copy) Setup(copy);
        return copy;
    }

    Engine::Ref<T> asset;
    std::vector<Engine::Ref<T>> spawned;
    std::vector<Engine::Ref<T>> _despawned;
};

}  // namespace Patterns::Pool
