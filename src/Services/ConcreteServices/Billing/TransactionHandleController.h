#pragma once
// The base of every transaction handler: a controller of the purchase service that puts itself into
// the back-end's handler chain when the framework binds it. The chain's order is the order in which
// the framework binds the handler types (their order in the service-controllers settings). A handler
// bound without a service ("Service Not Found: ") stays out of the chain.
//
// Register a concrete handler as a controller and as a controller of IBillingService:
//   ENGINE_TYPE(X, "...").Implements<Architecture::Core::Controller::IController>()
//                        .Implements<Services::Core::IServiceController<IBillingService>>();
#include <memory>

#include "Services/ConcreteServices/Billing/IBillingService.h"
#include "Services/ConcreteServices/Billing/ITransactionHandle.h"
#include "Services/Core/IServiceController.h"
#include "Services/Core/ServiceController.h"

namespace Services::ConcreteServices::Billing {

template <class TModel = ::Architecture::Core::Model::EmptyModel>
class TransactionHandleController : public Core::ServiceController<IBillingService, TModel>, public ITransactionHandle {
protected:
    void InjectHandler() override {
        Core::ServiceController<IBillingService, TModel>::InjectHandler();
        if (!this->Service()) return;
        auto self = std::dynamic_pointer_cast<ITransactionHandle>(this->shared_from_this());
        if (self) this->Service()->AddTransactionHandle(std::move(self));
    }
};

SERVICE_CONTROLLER_INTERFACE(IBillingService, IBillingService,
                             "Services.Core.IServiceController`1[Services.ConcreteServices.Billing.IBillingService]");

}  // namespace Services::ConcreteServices::Billing
