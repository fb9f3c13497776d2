#pragma once
// The binding rules shared by the hosts and lists that bind what they list (`LogicComponentManager`,
// `LogicList`): a host never binds or unbinds itself, and a module that no longer exists is not
// unbound.
#include "engine/core/Component.h"

namespace Patterns::Modularity {

class ModuleBinding {
public:
    // `module->Initialize(host)`, unless the module is none or the host itself.
    template <class T, class H>
    static void Bind(T* module, H* host) {
        if (module && !Same(module, host)) module->Initialize(host);
    }
    // `module->Initialize(none)`, unless the module no longer exists or is the host itself.
    template <class T, class H>
    static void Unbind(T* module, H* host) {
        if (Engine::Exists(module) && !Same(module, host)) module->Initialize(nullptr);
    }
    // Binds what a look-up found, when it is a T; gives it back either way.
    template <class T, class H>
    static Engine::Component* BindFound(Engine::Component* found, H* host) {
        if (T* module = dynamic_cast<T*>(found)) module->Initialize(host);
        return found;
    }

private:
    template <class T, class H>
    static bool Same(T* module, H* host) {
        return static_cast<const Engine::Component*>(module) == static_cast<const Engine::Component*>(host);
    }
};

}  // namespace Patterns::Modularity
