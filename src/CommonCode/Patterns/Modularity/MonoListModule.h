#pragma once
// A module that keeps an ordered list of other modules (T). Listing binds nothing and raises nothing;
// the hosts below it add that.
//
// `_modules` is scene data: a builder may preset it (as a template would carry it) with
// `InitializeModules`. A listed module that is destroyed stays in place as an empty entry; `Modules()`
// leaves those out.
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "CommonCode/Patterns/Modularity/IModuleList.h"
#include "CommonCode/Patterns/Modularity/RefList.h"
#include "CommonCode/Patterns/Modularity/SerializableMonoModule.h"

namespace Patterns::Modularity {

template <class T>
class MonoListModule : public SerializableMonoModule, public IModuleList<T> {
public:
    // The listed modules that still exist, in list order (a snapshot).
    std::vector<T*> Modules() const override { return _modules.Live(); }
    // Replaces the list by the given modules, in order; binds nothing, raises nothing.
    void InitializeModules(const std::vector<T*>& modules) override { _modules.Assign(modules); }
    // Appends the module unless it is none or already listed.
    void AddModule(T* module) override { _modules.Add(module); }
    // Removes the module when it is listed.
    void RemoveModule(T* module) override { _modules.Remove(module); }

    // True when a listed module's exact class is `type` (a derived class does not count).
    bool HasModule(std::type_index type) const {
        for (auto& r : _modules.Refs())
            if (T* m = r.Get(); m && std::type_index(typeid(*m)) == type) return true;
        return false;
    }

    RefList<T> _modules;
};

}  // namespace Patterns::Modularity
