#pragma once
// A service controller that is also a controller of the root's registry, so that views asking for it
// (IControllerHandler<X>) receive it. Constructing it registers it with the root's controller
// registry; the services manager binds the service.
#include "Architecture/Core/Controller/Controller.h"
#include "Architecture/Core/Model/Model.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices {

template <class TService>
class RegisteredServiceController : public Core::ServiceController<TService, Architecture::Core::Model::EmptyModel>,
                                    public Architecture::Core::Controller::Controller<Architecture::Core::Model::EmptyModel> {
public:
    using Core::ServiceController<TService, Architecture::Core::Model::EmptyModel>::Inject;
    using Architecture::Core::Controller::Controller<Architecture::Core::Model::EmptyModel>::Inject;
};

}  // namespace Services::ConcreteServices
