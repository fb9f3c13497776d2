#pragma once
// One handler of the purchase chain: runs for every purchase the store delivers, before the purchase
// is confirmed. True when it dealt with the purchase and the chain may go on; a handler that grants
// makes the grant durable before it answers true.
#include <string>

#include "Services/ConcreteServices/Billing/PurchaseData.h"
#include "engine/tasks/Task.h"

namespace Services::ConcreteServices::Billing {

class ITransactionHandle {
public:
    virtual ~ITransactionHandle() = default;
    virtual Engine::Task<bool> HandleTransaction(PurchaseData data, std::string market) = 0;
};

}  // namespace Services::ConcreteServices::Billing
