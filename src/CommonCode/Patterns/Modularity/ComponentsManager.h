#pragma once
// A host that collects the modules of its own object when it is created: every
// `SerializableMonoModule` on the object (not on its descendants), in component order, goes through
// the virtual `AddModule`. The host is such a module too, so it lists itself (and is not bound to
// itself by that add). Kinds: `GameEntity`, the boat-path manager, the wreck manager.
#include "CommonCode/Patterns/Modularity/LogicComponentManager.h"

namespace Patterns::Modularity {

class ComponentsManager : public LogicComponentManager<SerializableMonoModule, ComponentsManager> {
public:
    using LogicComponentManager::Initialize;

    // Creation hook: `Initialize()`.
    void OnCreate() override;
    // Empty; subclasses that need a first frame call it as their base.
    void OnStart() override {}
    // Lists (and binds) every module of this object.
    virtual void Initialize();
};

}  // namespace Patterns::Modularity
