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

// Contravariant injection: an interface argument that is no service (IInjectHandler) stays null.
template <class... T>
class IInjectHandler;
template <class T>
class IInjectHandler<T> {
public:
    virtual ~IInjectHandler() = default;
    virtual void Inject(std::shared_ptr<T> t) = 0;
};

namespace detail {
template <class X>
void InjectAs(void* controller, const std::shared_ptr<IService>& service) {
    static_cast<IServiceController<X>*>(controller)->Inject(std::dynamic_pointer_cast<X>(service));
}
}  // namespace detail

template <class X>
Engine::TypeBuilder<IServiceController<X>> DefineServiceControllerInterface(std::string fullName) {
    return Engine::TypeRegistry::DefineInterface<IServiceController<X>>(std::move(fullName))
        .template Implements<IServiceController<>>()
        .template Attribute(ServiceControllerInterfaceAttribute{typeid(X), &detail::InjectAs<X>});
}

ENGINE_INTERFACE_AS(IServiceController_, IServiceController<>, "Services.Core.IServiceController");

}  // namespace Services::Core

// SERVICE_CONTROLLER_INTERFACE(TimeService, Services::TimeService, "Services.Core.IServiceController`1[Services.TimeService]")
#define SERVICE_CONTROLLER_INTERFACE(Id, Service, FullName)                                                  \
    [[maybe_unused]] inline const ::Engine::TypeRegistration ENGINE_TYPES_CAT(serviceControllerInterface_, Id) = \
        ::Services::Core::DefineServiceControllerInterface<Service>(FullName)
