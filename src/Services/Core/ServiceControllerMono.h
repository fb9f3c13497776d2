#pragma once
// Scene-object service controllers: component controllers (listed in a controller start list) that
// bind themselves to their services in their Inject pass, through the services manager.
//
//   ServiceControllerMono<TModel>           Inject() also runs the manager's InjectServices(this)
//   ServiceControllerMono<T, TModel>        ... then binds the first service that is a T, if any
//   ServiceControllerMono<T1, T2, TModel>   ... then the first that is a T2 as a second service
//
// An unbound controller reads State() Failed. When a bound controller is destroyed it stops
// hearing its service and DisposeServiceControllerHandler runs (a subclass that overrides
// OnDestroyed calls the base's).
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceBinding.h"
#include "Services/Core/ServicesManager.h"

namespace Services::Core {

template <class... Args>
class ServiceControllerMono;

template <class TModel>
class ServiceControllerMono<TModel> : public ::Architecture::Core::Controller::ControllerMono<TModel> {
public:
    void Inject() override {
        ::Architecture::Core::Controller::ControllerMono<TModel>::Inject();
        if (auto* manager = ServicesManager::CurrentInstance()) manager->InjectServices(*this);
    }
};

template <>
class ServiceControllerMono<> : public ServiceControllerMono<::Architecture::Core::Model::EmptyModel> {};

template <class T, class TModel>
class ServiceControllerMono<T, TModel> : public ServiceControllerMono<TModel>, public IServiceController<T> {
public:
    Engine::Event<ServiceState>& OnChangeState() { return onChangeState_; }
    // The bound service's state; Failed while none is bound.
    ServiceState State() const { return binding_.Source() ? binding_.Source()->State() : ServiceState::Failed; }

    void Inject() override {
        ServiceControllerMono<TModel>::Inject();
        if (auto* manager = ServicesManager::CurrentInstance()) manager->template ServiceControllerCreated<T>(*this);
    }
    void Inject(std::shared_ptr<T> service) final {
        if (!binding_.Bind(std::move(service), onChangeState_)) return;
        _service = binding_.Service();
        InjectHandler();
    }

    void OnDestroyed() override {
        if (binding_.IsBound()) {
            binding_.Release();
            DisposeServiceControllerHandler();
        }
        ServiceControllerMono<TModel>::OnDestroyed();
    }

protected:
    virtual void InjectHandler() {}
    virtual void DisposeServiceControllerHandler() {}

    std::shared_ptr<T> _service;

private:
    Engine::Event<ServiceState> onChangeState_;
    ServiceBinding<T> binding_;
};

template <class T1, class T2, class TModel>
class ServiceControllerMono<T1, T2, TModel> : public ServiceControllerMono<T1, TModel>, public IServiceController<T2> {
public:
    using ServiceControllerMono<T1, TModel>::Inject;

    Engine::Event<ServiceState>& OnChangeState2() { return onChangeState2_; }
    // The second service's state; Failed while none is bound.
    ServiceState State2() const { return binding2_.Source() ? binding2_.Source()->State() : ServiceState::Failed; }

    void Inject() override {
        ServiceControllerMono<T1, TModel>::Inject();
        if (auto* manager = ServicesManager::CurrentInstance()) manager->template ServiceControllerCreated<T2>(*this);
    }
    void Inject(std::shared_ptr<T2> service) final {
        if (!binding2_.Bind(std::move(service), onChangeState2_)) return;
        _service2 = binding2_.Service();
        InjectHandler2();
    }

    void OnDestroyed() override {
        binding2_.Release();
        ServiceControllerMono<T1, TModel>::OnDestroyed();
    }

protected:
    virtual void InjectHandler2() {}

    std::shared_ptr<T2> _service2;

private:
    Engine::Event<ServiceState> onChangeState2_;
    ServiceBinding<T2> binding2_;
};

}  // namespace Services::Core
