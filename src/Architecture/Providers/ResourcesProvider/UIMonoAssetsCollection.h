#pragma once
// A UI root collection: holds the root view of one scene's UI (set by the scene builder). It registers
// with the resource registry in its creation hook (class order -51, after scene models, controllers
// and controller start lists), and the view registry then prepares the root's whole view tree.
#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Providers/ResourcesProvider/MonoAssetsCollection.h"

namespace Architecture::Providers::ResourcesProvider {

class UIMonoAssetsCollection : public MonoAssetsCollection<Core::View::UIControllerParent> {
public:
    static constexpr int ExecutionOrder = ExecutionOrderConstants::UIMonoAssetsCollection;

    Engine::Ref<Core::View::UIControllerParent> _root;
    Core::View::UIControllerParent* Root() const { return _root.Get(); }
};

}  // namespace Architecture::Providers::ResourcesProvider
