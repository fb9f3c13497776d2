#pragma once
// A plain controller bound to one service: the services manager creates one for every matching
// service at start-up and injects the service after the controller's own passes.
// TModel is the controller's model type (the framework's controller base takes it).
#include <memory>
#include <string>

#include "Services/Core/IServiceController.h"
#include "engine/events/Event.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

namespace detail {
template <class T>
std::string ServiceTypeFullName() {
    if (auto* t = Engine::TypeRegistry::Find<T>()) return t->FullName();
    return Engine::detail::TypeDisplayName(typeid(T));
}
}  // namespace detail

template <class T, class TModel = void>
class ServiceController : public IServiceController<T> {
public:
    ~ServiceController() override {
        if (stateSource_) stateSource_->OnChangeState().Remove(stateToken_);
    }

    const std::shared_ptr<T>& Service() const { return _service; }
    Engine::Event<ServiceState>& OnChangeState() { return onChangeState_; }
    // The bound service's state; NotInitialized while none is bound.
    ServiceState State() const { return stateSource_ ? stateSource_->State() : ServiceState::NotInitialized; }

    void Inject(std::shared_ptr<T> service) final {
        if (!service) {
            Engine::Debug::LogError("Service Not Found: " + detail::ServiceTypeFullName<T>());
            return;
        }
        if (stateSource_) stateSource_->OnChangeState().Remove(stateToken_);
        _service = std::move(service);
        // A controller may be declared for an interface of the service: its state is the service's.
        stateSource_ = std::shared_ptr<IService>(_service, dynamic_cast<IService*>(_service.get()));
        if (stateSource_)
            stateToken_ = stateSource_->OnChangeState().Add([this](ServiceState state) { onChangeState_.Raise(state); });
        InjectHandler();
    }

protected:
    virtual void InjectHandler() {}
    std::shared_ptr<T> _service;
    std::shared_ptr<IService> stateSource_;

private:
    Engine::Event<ServiceState> onChangeState_;
    Engine::EventToken stateToken_;
};

// A service controller that sees every state change of its service after binding.
template <class T>
class StateHandlerServiceController : public ServiceController<T> {
public:
    ~StateHandlerServiceController() override {
        if (this->stateSource_) this->stateSource_->OnChangeState().Remove(handlerToken_);
    }

protected:
    virtual void ChangeStateHandler(ServiceState state) = 0;
    void InjectHandler() override {
        ServiceController<T>::InjectHandler();
        if (this->stateSource_)
            handlerToken_ = this->stateSource_->OnChangeState().Add([this](ServiceState state) { ChangeStateHandler(state); });
    }

private:
    Engine::EventToken handlerToken_;
};

}  // namespace Services::Core
