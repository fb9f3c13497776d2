#pragma once
// A per-collider lookup of a component T (on the collider's object or, failing that, a parent):
// a miss is remembered so the collider is not searched again, a hit is cached. A cached T that was
// destroyed since is forgotten and looked up afresh.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace HelperSystem::Data {

template <class T>
class HelperDetectionData {
public:
    T* GetResource(const Engine::Collider* col) {
        if (!col) return nullptr;
        const std::int64_t id = col->GetInstanceID();
        for (std::int64_t ignored : _ignored)
            if (ignored == id) return nullptr;
        if (auto it = _cachedResources.find(id); it != _cachedResources.end()) {
            if (T* cached = it->second.Get()) return cached;
            _cachedResources.erase(it);
        }
        _tempRes = col->template GetComponent<T>();
        if (!_tempRes) _tempRes = col->template GetComponentInParent<T>();
        if (!_tempRes) {
            _ignored.push_back(id);
            return nullptr;
        }
        _cachedResources.emplace(id, _tempRes);
        return _tempRes.Get();
    }

private:
    std::vector<std::int64_t> _ignored;
    std::unordered_map<std::int64_t, Engine::Ref<T>> _cachedResources;
    Engine::Ref<T> _tempRes;
};

}  // namespace HelperSystem::Data
