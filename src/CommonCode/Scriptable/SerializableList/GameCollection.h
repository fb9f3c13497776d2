#pragma once
// A plain, ordered collection of modules: appends without a duplicate check, removes the first equal
// entry, and finds the first entry of a class. Elements are handles (Engine::Ref) or pointers; an
// entry whose target is gone stays in place and reads as empty.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace SciptableObjects::SerializableList {

template <class T>
class GameCollection {
public:
    virtual ~GameCollection() = default;

    virtual const std::vector<T>& Modules() const { return _modules; }
    // Replaces the list with a copy of `modules`.
    virtual void InitializeModules(std::span<const T> modules) { _modules.assign(modules.begin(), modules.end()); }
    virtual void AddModule(T module) { _modules.push_back(std::move(module)); }
    virtual void RemoveModule(const T& module) {
        if (auto it = std::find(_modules.begin(), _modules.end(), module); it != _modules.end()) _modules.erase(it);
    }

    // The first live entry that is a TS and satisfies the predicate (any TS without one); null when
    // none.
    template <class TS, class P>
    TS* Get(P&& predicate) const {
        for (const T& entry : _modules)
            if (auto* typed = dynamic_cast<TS*>(Raw(entry)); typed && predicate(*typed)) return typed;
        return nullptr;
    }
    template <class TS>
    TS* Get() const {
        return Get<TS>([](const TS&) { return true; });
    }

protected:
    template <class U>
    static U* Raw(const Engine::Ref<U>& entry) {
        return entry.Get();
    }
    template <class U>
    static U* Raw(U* entry) {
        return entry;
    }

    std::vector<T> _modules;
};

}  // namespace SciptableObjects::SerializableList
