#pragma once
// A plain-object list of plain modules M (owner type T of those modules), held by `std::shared_ptr`.
// Unlike the scene lists, it takes a module twice if asked and removes the first occurrence.
#include <algorithm>
#include <memory>
#include <vector>

namespace Patterns::Modularity {

template <class T, class M>
class ModuleList {
public:
    virtual ~ModuleList() = default;

    virtual const std::vector<std::shared_ptr<M>>& Modules() const { return _modules; }
    // Clears the list, then appends the given modules in order.
    virtual void InitializeModules(const std::vector<std::shared_ptr<M>>& modules) {
        _modules.clear();
        _modules.insert(_modules.end(), modules.begin(), modules.end());
    }
    virtual void AddModule(std::shared_ptr<M> module) { _modules.push_back(std::move(module)); }
    // Removes the first occurrence.
    virtual void RemoveModule(const std::shared_ptr<M>& module) {
        auto it = std::find(_modules.begin(), _modules.end(), module);
        if (it != _modules.end()) _modules.erase(it);
    }

protected:
    ModuleList() = default;
    std::vector<std::shared_ptr<M>> _modules;
};

}  // namespace Patterns::Modularity
