#pragma once
// The component that holds a scene's container and its installers. The context is built in its
// first-frame hook, which runs before every other component's (lowest execution order), or by an
// explicit Build(): the parent is found, the installers bind in the order they were added, the eager
// bindings are made, then the components of the scene that take injection (IInjectable) are
// injected. A context resolves what it does not bind through the parent: the built context of
// another loaded scene (an additive scene sees the bindings of the scene already loaded). Ending the
// context (its destroy hook) disposes the container's registered instances.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"

namespace Engine::Inject {

class InjectionContext : public Component {
public:
    static constexpr int ExecutionOrder = -30000;

    // Installers bind in the order added; null is ignored.
    void AddInstaller(Installer* installer);
    void Build();
    bool Built() const { return container_ != nullptr; }
    // None before the context is built.
    const std::shared_ptr<Container>& GetContainer() const { return container_; }

    void OnStart() override { Build(); }
    void OnDestroyed() override;

private:
    std::shared_ptr<Container> FindParent() const;

    std::vector<Ref<Installer>> installers_;
    std::shared_ptr<Container> container_;
};

}  // namespace Engine::Inject
