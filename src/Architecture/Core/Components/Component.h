#pragma once
// A scene component that serves a controller: at creation it takes the registered TController from
// the root's controller registry; while enabled it is listed in that controller's aggregator
// (`Components()`), so disabling and enabling again moves it to the end of the list.
//
//   class EffectsHandlerComponent : public Component<EffectsController, EffectsHandlerComponent> { ... };
//
// TController has `Components()` answering an IComponentsAggregator1<TComponent>* (null while it
// has none). A component whose controller is not registered, or whose controller has no aggregator
// yet, cannot be enabled: it logs an error and switches itself off.
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Components/IComponent.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "engine/core/Component.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::Components {

template <class TController, class TComponent>
class Component : public Engine::Component, public IComponent1<TController> {
public:
    TController* Controller() const override { return controller_; }

    void OnCreate() override {
        controller_ = nullptr;
        if (auto* root = AbstractArchitectureManager::Instance())
            if (auto* registry = root->ControllersManager())
                controller_ = registry->template GetController<TController>();
    }

    void OnEnable() override {
        auto* aggregator = Aggregator();
        if (!aggregator) {
            Engine::Debug::LogError(
                std::string(controller_ ? "[Component] No components aggregator on " : "[Component] No controller ") +
                    Architecture::SimpleTypeName(typeid(TController)) + " for " + ToString(),
                this);
            SetEnabled(false);
            return;
        }
        aggregator->AddModule(Self());
        listedIn_ = aggregator;
    }

    void OnDisable() override {
        // Only an aggregator still owned by a registered controller is touched.
        if (listedIn_ && listedIn_ == Aggregator()) listedIn_->RemoveModule(Self());
        listedIn_ = nullptr;
    }

private:
    TComponent* Self() {
        static_assert(std::is_base_of_v<Component, TComponent>, "TComponent derives from this component base");
        return static_cast<TComponent*>(this);
    }
    // The controller's aggregator when the controller is still registered.
    IComponentsAggregator1<TComponent>* Aggregator() const {
        if (!controller_) return nullptr;
        auto* root = AbstractArchitectureManager::Instance();
        auto* registry = root ? root->ControllersManager() : nullptr;
        if (!registry) return nullptr;
        for (TController* c : registry->template GetControllers<TController>())
            if (c == controller_) return controller_->Components();
        return nullptr;
    }

    TController* controller_ = nullptr;
    IComponentsAggregator1<TComponent>* listedIn_ = nullptr;
};

}  // namespace Architecture::Core::Components
