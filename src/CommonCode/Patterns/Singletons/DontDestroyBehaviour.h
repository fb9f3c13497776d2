#pragma once
// Keeps its scene object across scene loads when `dontDestroy` is set (by the scene builder).
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Patterns::Portable::Singletons {

class DontDestroyBehaviour : public Engine::Component {
public:
    bool dontDestroy = false;
    void OnCreate() override {
        if (dontDestroy) Engine::Runtime::Current().KeepAcrossLoads(Owner());
    }
};

}  // namespace Patterns::Portable::Singletons
