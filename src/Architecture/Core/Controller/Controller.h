#pragma once
// A plain controller: logic bound to one model type. It registers itself with the root's controller
// registry when constructed, so it already holds the bus, the registry and its model when its
// constructor returns; its own steps run only from InitializeControllers.
//
// Register controller classes with `.Implements<Architecture::Core::Controller::IController>()` so the
// registry can create them by type. `Controller<>` is a controller without state (EmptyModel).
#include <memory>
#include <typeindex>

#include "Architecture/Common/WeakHandle.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Controller/IController.h"
#include "Architecture/Core/Model/Model.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::Controller {

namespace ModelNs = ::Architecture::Core::Model;
using BusType = ::Architecture::EventManager::EventManager;

template <class TModel = ModelNs::EmptyModel>
class Controller : public IControllerOf<TModel>, public std::enable_shared_from_this<Controller<TModel>> {
public:
    Controller() {
        ModelNs::ModelManager::RegisterFactory<TModel>();
        AbstractArchitectureManager* root = AbstractArchitectureManager::Instance();
        if (!root || !root->ControllersManager()) {
            Engine::Debug::LogError("[Controller] No architecture root: the controller is not registered");
            return;
        }
        registry_ = root->ControllersManagerPtr();
        root->ControllersManager()->AddController(*this);
    }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller() override {
        if (auto r = registry_.lock()) r->RemoveController(*this);
    }

    // Null once the model is gone (a component model whose scene was unloaded).
    TModel* Model() const final { return model_.Get(); }
    std::type_index GetModelType() const final { return typeid(TModel); }
    void SetEventManager(BusType* eventManager) final { eventManager_ = eventManager; }
    void SetControllersManager(::Architecture::Core::Controller::ControllersManager* manager) final {
        controllersManager_ = manager;
    }
    // A missing model is accepted and leaves Model() empty.
    void InjectModel(ModelNs::IModel* model) final { model_.Set(dynamic_cast<TModel*>(model)); }

    void Inject() override {}
    void Subscribe() override {}
    void Initialize() override {}
    void Unsubscribe() override {}

protected:
    BusType* EventManager() const { return eventManager_; }
    ::Architecture::Core::Controller::ControllersManager* ControllersManager() const { return controllersManager_; }

private:
    Common::WeakHandle<TModel> model_;
    BusType* eventManager_ = nullptr;
    ::Architecture::Core::Controller::ControllersManager* controllersManager_ = nullptr;
    std::weak_ptr<::Architecture::Core::Controller::ControllersManager> registry_;
};

}  // namespace Architecture::Core::Controller
