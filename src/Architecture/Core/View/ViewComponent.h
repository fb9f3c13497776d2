#pragma once
// A lighter view base that fetches its controller by itself in its creation hook (through the root's
// controller registry, which logs "Controller Missing " + the type's name when there is none).
// Class order -50.
#include "Architecture/Common/WeakHandle.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/View/IView.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"

namespace Architecture::Core::View {

template <class T>
class ViewComponent : public Engine::Component, public IView {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::UIView;

    void SetResourcesManager(Providers::ResourcesProvider::ResourcesManager* resourcesManager) override {
        resourcesManager_ = resourcesManager;
    }
    void OnCreate() override {
        if (AbstractArchitectureManager* root = AbstractArchitectureManager::Instance()) InjectInternal(*root);
    }
    void OnStart() override { Initialize(); }
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

protected:
    // Null once the controller is gone.
    T* Controller() const { return controller_.Get(); }
    Providers::ResourcesProvider::ResourcesManager* ResourcesManager() const { return resourcesManager_; }
    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual void InjectInternal(AbstractArchitectureManager& root) {
        controller_.Set(root.ControllersManager() ? root.ControllersManager()->template GetController<T>() : nullptr);
        resourcesManager_ = root.ResourcesManager();
    }

private:
    Common::WeakHandle<T> controller_;
    Providers::ResourcesProvider::ResourcesManager* resourcesManager_ = nullptr;
};

}  // namespace Architecture::Core::View
