#pragma once
// A component controller (class order -53). Its own hooks do nothing: a controller start list
// (ControllerInitHelper) that lists it registers and drives it. `ControllerMono<>` has no state.
#include <typeindex>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Common/WeakHandle.h"
#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/Controller/IController.h"
#include "Architecture/Core/Model/Model.h"
#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"

namespace Architecture::Core::Controller {

template <class TModel = ::Architecture::Core::Model::EmptyModel>
class ControllerMono : public Engine::Component, public IControllerOf<TModel> {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::ControllerMono;
    using Bus = ::Architecture::EventManager::EventManager;

    // Null once the model is gone (a component model whose scene was unloaded).
    TModel* Model() const final { return model_.Get(); }
    std::type_index GetModelType() const final { return typeid(TModel); }
    void SetEventManager(Bus* eventManager) final { eventManager_ = eventManager; }
    void SetControllersManager(::Architecture::Core::Controller::ControllersManager* manager) final {
        controllersManager_ = manager;
    }
    // A missing model is refused: ArgumentException "model == null ! " + the model type's full name.
    void InjectModel(::Architecture::Core::Model::IModel* model) final {
        auto* typed = dynamic_cast<TModel*>(model);
        if (!typed) throw ArgumentException("model == null ! " + FullTypeName(typeid(TModel)));
        model_.Set(typed);
    }

    void Inject() override {}
    void Initialize() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}

protected:
    Bus* EventManager() const { return eventManager_; }
    ::Architecture::Core::Controller::ControllersManager* ControllersManager() const { return controllersManager_; }

private:
    Common::WeakHandle<TModel> model_;
    Bus* eventManager_ = nullptr;
    ::Architecture::Core::Controller::ControllersManager* controllersManager_ = nullptr;
};

}  // namespace Architecture::Core::Controller
