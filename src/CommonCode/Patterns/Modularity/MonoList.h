#pragma once
// A scene component that keeps an ordered list of T (not a module itself): the achievements list is
// one. Listing binds nothing. `_modules` is scene data (a builder presets it with `InitializeModules`);
// destroyed items stay as empty entries that `Modules()` and `Get` skip.
#include <functional>
#include <type_traits>
#include <vector>

#include "CommonCode/Patterns/Modularity/IModuleList.h"
#include "CommonCode/Patterns/Modularity/RefList.h"
#include "engine/core/Component.h"

namespace Patterns::Modularity {

template <class T>
class MonoList : public Engine::Component, public IModuleList<T> {
public:
    template <class M>
    using Predicate = std::function<bool(M*)>;

    std::vector<T*> Modules() const override { return _modules.Live(); }
    // A new list from the given items, in order.
    void InitializeModules(const std::vector<T*>& modules) override { _modules.Assign(modules); }
    // Appends the item unless it is none or already listed.
    void AddModule(T* module) override { _modules.Add(module); }
    // Removes the item when it is listed.
    void RemoveModule(T* module) override { _modules.Remove(module); }
    virtual void Clear() { _modules.Clear(); }

    // The first item that is an M and, when a predicate is given, passes it; else none.
    template <class M>
    M* Get(Predicate<M> predicate = nullptr) {
        return dynamic_cast<M*>(_modules.FirstWhere([&predicate](T* item) {
            auto* m = dynamic_cast<M*>(item);
            return m && (!predicate || predicate(m));
        }));
    }

    RefList<T> _modules;
};

}  // namespace Patterns::Modularity
