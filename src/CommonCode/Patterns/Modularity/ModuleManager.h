#pragma once
// The plain-object module manager (owner type T, module type M): a base with no members of its own.
namespace Patterns::Modularity {

template <class T, class M>
class ModuleManager {
public:
    virtual ~ModuleManager() = default;

protected:
    ModuleManager() = default;
};

}  // namespace Patterns::Modularity
