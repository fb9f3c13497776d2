#pragma once
// Controllers bound to a service.
//
//   IServiceController<>    member-less marker
//   IServiceController<T>   Inject(T service)
//
// The service type is contravariant: a controller declared for a base class or interface of a
// service also binds to it. Each IServiceController<X> used by a controller is registered once with
// SERVICE_CONTROLLER_INTERFACE, which records X so the services manager can match and inject.
#include <memory>
#include <typeindex>

#include "Services/Core/IService.h"
#include "engine/types/TypeRegistry.h"

namespace Services::Core {

template <class... T>
class IServiceController;

template <>
class IServiceController<> {
public:
    virtual ~IServiceController() = default;
};

template <class T>
class IServiceController<T> : public virtual IServiceController<> {
public:
    virtual void Inject(std::shared_ptr<T> service) = 0;
};

// Attribute of a registered IServiceController<X>: X, and how to hand it a service.
struct ServiceControllerInterfaceAttribute {
    std::type_index serviceType;
    // `controller` points at the IServiceController<X> part of the controller.
    void (*inject)(void* controller, const std::shared_ptr<IService>& service);
};

// Injection of any object by the services manager (InjectServices): every registered
// IInjectHandler<X> of the object's class receives the first service that is an X, or null.
// Register each IInjectHandler<X> used once with INJECT_HANDLER_INTERFACE.
template <class... T>
class IInjectHandler;
template <class T>
class IInjectHandler<T> {
public:
    virtual ~IInjectHandler() = default;
    virtual void Inject(std::shared_ptr<T> t) = 0;
};

// Attribute of a registered IInjectHandler<X>: X, and how to hand it a service (or null).
struct InjectHandlerInterfaceAttribute {
    std::type_index serviceType;
    // `handler` points at the IInjectHandler<X> part of the object.
    void (*inject)(void* handler, const std::shared_ptr<IService>& service);
};

namespace detail {
template <class X>
void InjectAs(void* controller, const std::shared_ptr<IService>& service) {
    static_cast<IServiceController<X>*>(controller)->Inject(std::dynamic_pointer_cast<X>(service));
}
template <class X>
void InjectHandlerAs(void* handler, const std::shared_ptr<IService>& service) {
    static_cast<IInjectHandler<X>*>(handler)->Inject(std::dynamic_pointer_cast<X>(service));
}
}  // namespace detail

template <class X>
Engine::TypeBuilder<IInjectHandler<X>> DefineInjectHandlerInterface(std::string fullName) {
    return Engine::TypeRegistry::DefineInterface<IInjectHandler<X>>(std::move(fullName))
        .template Attribute(InjectHandlerInterfaceAttribute{typeid(X), &detail::InjectHandlerAs<X>});
}

template <class X>
Engine::TypeBuilder<IServiceController<X>> DefineServiceControllerInterface(std::string fullName) {
    return Engine::TypeRegistry::DefineInterface<IServiceController<X>>(std::move(fullName))
        .template Implements<IServiceController<>>()
        .template Attribute(ServiceControllerInterfaceAttribute{typeid(X), &detail::InjectAs<X>});
}

ENGINE_INTERFACE_AS(IServiceController_, IServiceController<>, "Services.Core.IServiceController");

}  // namespace Services::Core

// SERVICE_CONTROLLER_INTERFACE(TimeService, Services::TimeService,
// "Services.Core.IServiceController`1[Services.TimeService]")
#define SERVICE_CONTROLLER_INTERFACE(Id, Service, FullName)                                                      \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(serviceControllerInterface_, Id) = \
        ::Services::Core::DefineServiceControllerInterface<Service>(FullName)

// INJECT_HANDLER_INTERFACE(TimeService, Services::TimeService, "Services.Core.IInjectHandler`1[Services.TimeService]")
#define INJECT_HANDLER_INTERFACE(Id, Service, FullName)                                                      \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(injectHandlerInterface_, Id) = \
        ::Services::Core::DefineInjectHandlerInterface<Service>(FullName)
