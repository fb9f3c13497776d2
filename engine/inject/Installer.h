#pragma once
// A scene installer: a component whose fields the scene sets and whose bindings run when the
// injection context it was added to is built.
#include "engine/core/Component.h"
#include "engine/inject/Container.h"

namespace Engine::Inject {

class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Engine::Inject
