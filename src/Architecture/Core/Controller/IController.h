#pragma once
// The registration contract of controllers: the model type, the bus and the registry handed in, the
// model handed in, and the four lifecycle steps.
#include <typeindex>

#include "Architecture/Core/ArchitectureFwd.h"

namespace Architecture::Core::Controller {

class ControllersManager;

class IController {
public:
    virtual ~IController() = default;
    virtual std::type_index GetModelType() const = 0;
    virtual void SetEventManager(::Architecture::EventManager::EventManager* eventManager) = 0;
    virtual void SetControllersManager(ControllersManager* controllersManager) = 0;
    virtual void InjectModel(Model::IModel* model) = 0;
    virtual void Inject() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Initialize() = 0;
};

template <class T>
class IControllerOf : public virtual IController {
public:
    virtual T* Model() const = 0;
};

}  // namespace Architecture::Core::Controller
