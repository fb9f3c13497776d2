#pragma once
// The purchase service's contract; every operation is the back-end's.
#include <memory>
#include <optional>
#include <string>

#include "Services/ConcreteServices/Billing/IBillingServiceReader.h"
#include "Services/ConcreteServices/Billing/ITransactionHandle.h"
#include "Services/ConcreteServices/Billing/PurchaseData.h"
#include "Services/Core/Callback.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

// The second datum of the payload form: the caller's payload, absent when none was given.
using Payload = std::optional<std::string>;

// (The service contract itself comes with the service class: AbstractService.)
class IBillingService : public IBillingServiceReader {
public:
    virtual Engine::Event<const std::string&>& OnSuccessPurchase() = 0;                   // product id
    virtual Engine::Event<bool>& OnChangeProcessPurchase() = 0;                           // in process
    virtual Engine::Event<const std::string&, const std::string&>& OnFailPurchase() = 0;  // id, reason
    virtual Engine::Event<>& OnInitialize() = 0;
    virtual Engine::Event<const std::string&>& OnInitializeFailed() = 0;  // reason
    virtual Engine::Event<bool>& OnRestore() = 0;
    virtual bool HasProduct(const std::string& id) const = 0;
    virtual Engine::Task<Core::Callback<PurchaseData>> AsyncPurchase(std::string productId) = 0;
    virtual Engine::Task<Core::Callback<PurchaseData, Payload>> AsyncPurchase(std::string productId,
                                                                              Payload payload) = 0;
    virtual void AddTransactionHandle(std::shared_ptr<ITransactionHandle> transactionHandle) = 0;
};

ENGINE_INTERFACE(IBillingService, "Services.ConcreteServices.Billing.IBillingService");

}  // namespace Services::ConcreteServices::Billing
