#pragma once
// Contracts of the views: the resource-registry setter, the entry points the view registry calls, and
// the optional show/hide animation of a controller's object.
#include <functional>

#include "Architecture/Core/ArchitectureFwd.h"
#include "engine/events/Event.h"

namespace Architecture::Core::View {

class UIControllerParent;

class IView {
public:
    virtual ~IView() = default;
    virtual void SetResourcesManager(Providers::ResourcesProvider::ResourcesManager* resourcesManager) = 0;
};

class IUIView : public virtual IView {
public:
    virtual Engine::Event<bool>& OnStateChanged() = 0;
    virtual bool IsActive() const = 0;
    // Inject(root).
    virtual void InjectInternal(AbstractArchitectureManager& root) = 0;
    // Initialize(), then StateChanged(IsActive()).
    virtual void InitializeInternal() = 0;
    // InjectParent(parent).
    virtual void InjectParentInternal(UIControllerParent* parent) = 0;
};

// A component on a controller's own object that plays the show or hide animation, then calls back.
class IActivateAnimation {
public:
    virtual ~IActivateAnimation() = default;
    virtual void SetActiveAnimation(bool state, std::function<void()> callback) = 0;
};

}  // namespace Architecture::Core::View
