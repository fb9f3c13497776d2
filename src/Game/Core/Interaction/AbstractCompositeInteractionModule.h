#pragma once
// An option that groups other options (TModule) of its own scene object behind one target: the members
// are disabled (so they are neither registered nor selectable by themselves) and reached through the
// composite.
//
// - InitializeModules(list): the member list becomes a copy of the list (nothing is disabled).
// - AddModule(m): a module that is not yet a member and is not the composite itself is appended and
//   its component disabled. RemoveModule(m): a member is removed and its component enabled again.
// - Initialize(): AddModule for every TModule component of the composite's object, in component order.
// - Creation: the option's own creation step (which offers the composite to itself, refused), then
//   Initialize(). Options created later on the object join through their own creation step, so the
//   order of creation does not matter.
// Members are handles: a destroyed member stays in the list as an empty entry until someone purges it
// (CompositeInteractionModule::GetAllActive does).
#include <algorithm>
#include <vector>

#include "Game/Core/Interaction/InteractionObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Game::Interaction {

template <class T, class TModule>
class AbstractCompositeInteractionModule : public InteractionObject<T> {
public:
    using InteractionObject<T>::Initialize;

    virtual const std::vector<Engine::Ref<TModule>>& Modules() const { return _modules; }
    virtual void InitializeModules(const std::vector<TModule*>& modules) {
        _modules.assign(modules.begin(), modules.end());
    }
    virtual void AddModule(TModule* module) {
        if (!module || IsSelf(module) || IsMember(module)) return;
        _modules.emplace_back(module);
        module->SetEnabled(false);
    }
    virtual void RemoveModule(TModule* module) {
        auto it = std::find_if(_modules.begin(), _modules.end(), [module](const auto& m) { return m.Get() == module; });
        if (!module || it == _modules.end()) return;
        _modules.erase(it);
        module->SetEnabled(true);
    }
    virtual void Initialize() {
        if (!this->Owner()) return;
        for (TModule* module : this->Owner()->template GetComponents<TModule>()) AddModule(module);
    }

    void OnCreate() override {
        InteractionObject<T>::OnCreate();
        Initialize();
    }

protected:
    bool IsMember(const TModule* module) const {
        return std::any_of(_modules.begin(), _modules.end(), [module](const auto& m) { return m.Get() == module; });
    }
    bool IsSelf(const TModule* module) const {
        return static_cast<const Engine::Component*>(module) == static_cast<const Engine::Component*>(this);
    }

    std::vector<Engine::Ref<TModule>> _modules;
};

}  // namespace Game::Interaction
