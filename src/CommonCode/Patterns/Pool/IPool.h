#pragma once
// A pool of copies of one template. Member templates cannot be virtual: the typed operations are
// thin wrappers over the object-level ones.
#include "engine/core/Object.h"

namespace Patterns::Pool {

class IPool {
public:
    using KindTest = bool (*)(const Engine::Object*);

    virtual ~IPool() = default;

    // Does this pool serve that template or copy (for copies of kind M)?
    virtual bool IsAvailable(const Engine::Object* asset, KindTest isKind) const = 0;
    // The most recently returned copy, else a new one named like the template; activated and
    // recorded as handed out.
    virtual Engine::Object* SpawnObject() = 0;
    // Back on the free stack, inactive; "[Pool] Cant Despawn " for a missing or already free item.
    virtual void DespawnObject(Engine::Object* item) = 0;
    // Destroys every copy that still exists.
    virtual void Dispose() = 0;

    template <class M>
    bool IsAvailable(const Engine::Object* asset) const {
        return IsAvailable(asset, [](const Engine::Object* o) { return dynamic_cast<const M*>(o) != nullptr; });
    }
    template <class M>
    M* Spawn() {
        return dynamic_cast<M*>(SpawnObject());
    }
    template <class M>
    void Despawn(M* item) {
        DespawnObject(item);
    }
};

}  // namespace Patterns::Pool
