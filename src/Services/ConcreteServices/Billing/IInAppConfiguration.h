/*
 * Lets code read the configured products without knowing what stores them.
 */
#pragma once
#include <vector>

#include "Services/ConcreteServices/Billing/InAppEntityDescription.h"

namespace Services::ConcreteServices::Billing {

// Whatever holds the configured products.
class IInAppConfiguration {
public:
    virtual ~IInAppConfiguration() = default;
    // Returns a reference, so the implementer must keep the list alive.
    virtual const std::vector<InAppEntityDescription>& GetDescriptions() const = 0;
};

}  // namespace Services::ConcreteServices::Billing
