/*
 * Gives each context at most one container, made in Build and disposed in OnDestroyed. The
 * container pointer doubles as the built flag, which FindParent reads on other contexts to pick a
 * parent from a different scene.
 */
#include "engine/inject/InjectionContext.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Engine::Inject {

void InjectionContext::AddInstaller(Installer* installer) {
    if (installer) installers_.emplace_back(installer);
}

std::shared_ptr<Container> InjectionContext::FindParent() const {
    const Scene* mine = Owner()->GetScene();
    for (InjectionContext* other : Runtime::Current().FindObjectsOfType<InjectionContext>(true))
        if (other != this && other->Built() && other->Owner()->GetScene() != mine) return other->container_;
    return nullptr;
}

void InjectionContext::Build() {
    if (container_) return;
    Scene* scene = Owner()->GetScene();
    // FindParent runs before container_ is set; installers then run with Built() already true, so
    // a nested Build() returns at once.
    container_ = std::make_shared<Container>(scene ? scene->Name() : Owner()->Name(), FindParent());
    for (auto& installer : installers_)
        if (Installer* i = installer.Get()) i->InstallBindings(*container_);
    container_->Build();
    if (scene) container_->InjectObjects(scene->RootObjects());
}

void InjectionContext::OnDestroyed() {
    if (container_) container_->Dispose();
}

}  // namespace Engine::Inject
