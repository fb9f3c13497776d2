#pragma once
// The registration contract of models, in call order: InjectCoreInternal, InitializeInternal (at
// registration) and Injected (the deferred step, from a routine of the root).
//
// The contract's initialization step is named InitializeInternal here: component models keep the
// name Initialize for their own first-frame step.
#include "Architecture/Core/ArchitectureFwd.h"

namespace Architecture::Core::Model {

class IModel {
public:
    virtual ~IModel() = default;
    // Takes the root's registries and runs the model's own injection step.
    virtual void InjectCoreInternal(AbstractArchitectureManager& root) = 0;
    // The deferred step after injection: runs the model's subscription step.
    virtual void Injected() = 0;
    // Initialization at registration.
    virtual void InitializeInternal() = 0;
};

// Marker without members.
class IReadOnlyModel {
public:
    virtual ~IReadOnlyModel() = default;
};

}  // namespace Architecture::Core::Model
