#pragma once
// A creature's behaviour machine (the root of its state tree). Only the type exists so far: the
// behaviour component holds it.
#include "engine/types/TypeRegistry.h"

namespace Patterns::Modularity::ScriptableModularSystem {

class SmartAIBehaviour {
public:
    virtual ~SmartAIBehaviour() = default;
};

ENGINE_TYPE(SmartAIBehaviour, "Patterns.Modularity.ScriptableModularSystem.SmartAIBehaviour");

}  // namespace Patterns::Modularity::ScriptableModularSystem
