/*
 * Gives read access to a product's id and allows deletion through this base.
 */
#pragma once
#include <string>

namespace Services::ConcreteServices::Billing::Obsolete {

class IBillingProduct {
public:
    virtual ~IBillingProduct() = default;
    virtual std::string ProductId() const = 0;
};

}  // namespace Services::ConcreteServices::Billing::Obsolete
