#pragma once
// Shared contracts of modules. `IModule` marks every module; `IModuleOf<T>` (the generic IModule)
// adds the readable owner.
namespace Patterns::Modularity {

class IModule {
public:
    virtual ~IModule() = default;
};

// The generic IModule<T>: C++ cannot give a class and a template the same name.
template <class T>
class IModuleOf : public virtual IModule {
public:
    virtual T* Entity() = 0;
};

}  // namespace Patterns::Modularity
