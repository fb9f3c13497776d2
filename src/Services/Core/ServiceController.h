#pragma once
// A plain controller bound to one service: the services manager creates one for every matching
// service at start-up, runs its controller passes (Inject, Subscribe, Initialize) and then injects
// the service; InjectHandler runs once the service is bound.
//
// Register a concrete class as a controller and as the service-controller interface it serves:
//   ENGINE_TYPE(X, "...").Implements<Architecture::Core::Controller::IController>()
//                        .Implements<Services::Core::IServiceController<TimeService>>();
#include <memory>

#include "Architecture/Core/Controller/Controller.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceBinding.h"

namespace Services::Core {

template <class T, class TModel = ::Architecture::Core::Model::EmptyModel>
class ServiceController : public ::Architecture::Core::Controller::Controller<TModel>, public IServiceController<T> {
public:
    using ::Architecture::Core::Controller::Controller<TModel>::Inject;

    const std::shared_ptr<T>& Service() const { return _service; }
    Engine::Event<ServiceState>& OnChangeState() { return onChangeState_; }
    // The bound service's state; NotInitialized while none is bound.
    ServiceState State() const { return binding_.Source() ? binding_.Source()->State() : ServiceState::NotInitialized; }

    void Inject(std::shared_ptr<T> service) final {
        if (!binding_.Bind(std::move(service), onChangeState_)) return;
        _service = binding_.Service();
        InjectHandler();
    }

protected:
    virtual void InjectHandler() {}
    const std::shared_ptr<IService>& StateSource() const { return binding_.Source(); }

    std::shared_ptr<T> _service;

private:
    Engine::Event<ServiceState> onChangeState_;
    ServiceBinding<T> binding_;
};

// A service controller that sees every state change of its service after binding.
template <class T>
class StateHandlerServiceController : public ServiceController<T> {
public:
    ~StateHandlerServiceController() override {
        if (auto& source = this->StateSource()) source->OnChangeState().Remove(handlerToken_);
    }

protected:
    virtual void ChangeStateHandler(ServiceState state) = 0;
    void InjectHandler() override {
        ServiceController<T>::InjectHandler();
        if (auto& source = this->StateSource()) {
            source->OnChangeState().Remove(handlerToken_);
            handlerToken_ = source->OnChangeState().Add([this](ServiceState state) { ChangeStateHandler(state); });
        }
    }

private:
    Engine::EventToken handlerToken_;
};

}  // namespace Services::Core
