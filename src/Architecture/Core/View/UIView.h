#pragma once
// The base of every screen and panel component. Enabled: Subscribe, then StateChanged(true); disabled:
// Unsubscribe, then StateChanged(false). The view registry injects the root's resource and view
// registries and initializes it (UIManager::InitializeView). Class order -50.
#include "Architecture/Core/View/IView.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Architecture::Core::View {

class UIManager;

class UIView : public Engine::Component, public IUIView {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::UIView;

    // Raised with the view's shown state.
    Engine::Event<bool>& OnStateChanged() override { return onStateChanged_; }
    bool IsActive() const override = 0;

    void InjectInternal(AbstractArchitectureManager& root) override { Inject(root); }
    void InitializeInternal() override;
    void InjectParentInternal(UIControllerParent* parent) override { InjectParent(parent); }
    void SetResourcesManager(Providers::ResourcesProvider::ResourcesManager* resourcesManager) override {
        resourcesManager_ = resourcesManager;
    }

    void OnEnable() override;
    void OnDisable() override;

    // Shows (true) or hides (false) the view.
    virtual void SetActive(bool state) { SetActiveInternal(state); }

protected:
    Providers::ResourcesProvider::ResourcesManager* ResourcesManager() const { return resourcesManager_; }
    View::UIManager* UIManager() const { return uiManager_; }

    // Takes the resource and view registries from the root.
    virtual void Inject(AbstractArchitectureManager& root);
    virtual void InjectParent(UIControllerParent* /*parent*/) {}
    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    // Sets the active state of the view's own object.
    virtual void SetActiveInternal(bool state);
    // Raises OnStateChanged.
    virtual void StateChanged(bool state) { onStateChanged_.Raise(state); }

private:
    Providers::ResourcesProvider::ResourcesManager* resourcesManager_ = nullptr;
    View::UIManager* uiManager_ = nullptr;
    Engine::Event<bool> onStateChanged_;
};

}  // namespace Architecture::Core::View
