#pragma once
// Contract of an owner of modules.
#include <vector>

namespace Patterns::Modularity {

template <class T>
class IModuleList {
public:
    virtual ~IModuleList() = default;
    // A snapshot of the listed modules that still exist, in list order.
    virtual std::vector<T*> Modules() const = 0;
    virtual void InitializeModules(const std::vector<T*>& modules) = 0;
    virtual void AddModule(T* module) = 0;
    virtual void RemoveModule(T* module) = 0;
};

}  // namespace Patterns::Modularity
