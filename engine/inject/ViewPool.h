#pragma once
// A memory pool of views: copies of a template object, each carrying a component T. The pool
// makes its initial copies at once (hidden); Spawn shows a hidden copy (making one more when none
// is left), Despawn hides a view and keeps it for the next Spawn. Copies live under `parent` when
// one is given. A copy destroyed by someone else is dropped from the pool.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine::Inject {

template <class T>
class ViewPool {
public:
    ViewPool(SceneObject* prototype, int initialSize, Transform* parent = nullptr)
        : prototype_(prototype), parent_(parent ? parent->Owner() : nullptr) {
        for (int i = 0; i < initialSize; ++i)
            if (T* v = MakeCopy()) free_.emplace_back(v);
    }

    // Null (with an error) when the template is gone or carries no T.
    T* Spawn() {
        Prune();
        T* view = nullptr;
        if (!free_.empty()) {
            view = free_.back().Get();
            free_.pop_back();
        } else {
            view = MakeCopy();
        }
        if (!view) return nullptr;
        view->Owner()->SetActive(true);
        active_.emplace_back(view);
        return view;
    }
    // A view the pool did not spawn is left alone.
    void Despawn(T* view) {
        auto it = std::find_if(active_.begin(), active_.end(), [&](const Ref<T>& r) { return r.Get() == view; });
        if (it == active_.end() || !view) return;
        active_.erase(it);
        view->Owner()->SetActive(false);
        free_.emplace_back(view);
    }

    std::size_t NumActive() {
        Prune();
        return active_.size();
    }
    std::size_t NumInactive() {
        Prune();
        return free_.size();
    }

private:
    T* MakeCopy() {
        SceneObject* proto = prototype_.Get();
        if (!proto) {
            Debug::LogError("[Inject] view pool template is gone");
            return nullptr;
        }
        SceneObject* parentObject = parent_.Get();
        SceneObject* copy =
            Runtime::Current().Instantiate(*proto, parentObject ? &parentObject->GetTransform() : nullptr, false);
        if (!copy) return nullptr;
        copy->SetActive(false);
        T* view = copy->GetComponent<T>();
        if (!view) Debug::LogError("[Inject] view pool template \"" + proto->Name() + "\" has no view component");
        return view;
    }
    void Prune() {
        auto gone = [](const Ref<T>& r) { return !r; };
        free_.erase(std::remove_if(free_.begin(), free_.end(), gone), free_.end());
        active_.erase(std::remove_if(active_.begin(), active_.end(), gone), active_.end());
    }

    Ref<SceneObject> prototype_;
    Ref<SceneObject> parent_;
    std::vector<Ref<T>> free_;
    std::vector<Ref<T>> active_;
};

}  // namespace Engine::Inject
