#pragma once
// A scene spawner: copies of its template come from the object pool and hang under its root; it
// remembers which copies it handed out and gives them back singly or all at once.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/Extensions/TransformExtensions.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ISpawner.h"

namespace Patterns::Portable::UI::UISlot::Modules {

template <class T>
class SpawnerMono : public Engine::Component, public ISpawner<T> {
public:
    using Predicate = std::function<bool(T*)>;

    // Editor-set.
    Engine::Ref<T> _prefab;
    Engine::Ref<Engine::Transform> _root;

    T* Prefab() const { return _prefab.Get(); }
    Engine::Transform* Root() const { return _root.Get(); }
    const std::vector<Engine::Ref<T>>& Spawned() const override { return _spawned; }

    void Initialize(Engine::Transform* root, T* prefab) {
        _root = root;
        _prefab = prefab;
    }

    // A copy of the template under the root, named like the template; its local placement values are
    // kept as they are.
    T* Spawn(T* prefab) override {
        T* copy = Pool()->Spawn(prefab);
        if (!copy) return nullptr;
        copy->Owner()->SetName(prefab->Owner()->Name());
        copy->GetTransform().SetParent(_root.Get(), false);
        _spawned.emplace_back(copy);
        return copy;
    }
    // The copy at the root's origin, as its M (none when it has no M). Not renamed.
    template <class M>
    M* Spawn(T* prefab) {
        T* copy = Pool()->Spawn(prefab);
        if (!copy) return nullptr;
        copy->GetTransform().SetParent(_root.Get(), false);
        copy->GetTransform().SetLocalPosition(Engine::Vector3(0, 0, 0));
        _spawned.emplace_back(copy);
        return copy->Owner()->template GetComponent<M>();
    }
    virtual T* Spawn() { return Spawn(_prefab.Get()); }

    void Despawn(T* item) override {
        if (!Engine::Exists(item)) {
            Engine::Debug::LogError("Null Object", this);
            return;
        }
        Pool()->Despawn(item->Owner());
        auto it =
            std::find_if(_spawned.begin(), _spawned.end(), [item](const Engine::Ref<T>& r) { return r.Get() == item; });
        if (it != _spawned.end()) _spawned.erase(it);
    }
    // Every entry whose object is `go` leaves the list.
    void Despawn(Engine::SceneObject* go) {
        Pool()->Despawn(go);
        if (!go) return;
        std::erase_if(_spawned, [go](const Engine::Ref<T>& r) { return r && r->Owner() == go; });
    }
    // Copies destroyed by other code are skipped; the list ends empty.
    virtual void DespawnAll() {
        for (auto& entry : _spawned) {
            if (entry) Pool()->Despawn(entry->Owner());
            entry = nullptr;
        }
        std::erase_if(_spawned, [](const Engine::Ref<T>& r) { return !r; });
    }
    // Every direct child of the root goes back to the pool, listed or not; the list is not touched.
    virtual void ClearRoot() {
        if (!_root) {
            Engine::Debug::LogError("Null Object", this);
            return;
        }
        std::vector<Engine::Transform*> children = _root->Children();
        for (Engine::Transform* child : children) Pool()->Despawn(child->Owner());
    }

    T* GetSlot(const Predicate& predicate) const {
        for (const auto& r : _spawned)
            if (r && predicate(r.Get())) return r.Get();
        return nullptr;
    }
    // None outside 0 .. count - 1.
    T* operator[](int index) const {
        if (index < 0 || index >= static_cast<int>(_spawned.size())) return nullptr;
        return _spawned[static_cast<std::size_t>(index)].Get();
    }
    // Replaces an entry; a position out of range is refused with an error.
    void SetAt(int index, T* item) {
        if (index < 0 || index >= static_cast<int>(_spawned.size())) {
            Engine::Debug::LogException("Index was out of range.", "ArgumentOutOfRangeException", this);
            return;
        }
        _spawned[static_cast<std::size_t>(index)] = item;
    }

    // Editor reset: the root is the first transform (depth-first from this one) whose name contains
    // "root" in any letter case, else this spawner's own transform.
    virtual void Reset() {
        Engine::Transform* found = Extensions::TransformExtensions::FindChildContainsName(
            &GetTransform(), "root", Extensions::StringComparison::OrdinalIgnoreCase);
        _root = found ? found : &GetTransform();
    }

protected:
    Patterns::Pool::SmartPool* Pool() const { return Patterns::Pool::SmartPool::Instance(); }

    std::vector<Engine::Ref<T>> _spawned;
};

}  // namespace Patterns::Portable::UI::UISlot::Modules
