/*
 * Holds the product list in memory and exposes it for editing, replacement and reading.
 */
#pragma once
// The product configuration asset: the configured products in order.
#include <vector>

#include "Services/ConcreteServices/Billing/IInAppConfiguration.h"
#include "engine/types/TypeRegistry.h"

namespace Services::ConcreteServices::Billing {

class InAppConfiguration : public IInAppConfiguration {
public:
    // Gives direct access to the stored list, so edits show up in later GetDescriptions calls.
    std::vector<InAppEntityDescription>& Description() { return _descriptions; }
    // Replaces the whole list; references to its former elements become invalid.
    void SetDescription(std::vector<InAppEntityDescription> value) { _descriptions = std::move(value); }
    const std::vector<InAppEntityDescription>& GetDescriptions() const override { return _descriptions; }

private:
    std::vector<InAppEntityDescription> _descriptions;
};

ENGINE_TYPE(InAppConfiguration, "Services.ConcreteServices.Billing.InAppConfiguration")
    .Implements<IInAppConfiguration>();

}  // namespace Services::ConcreteServices::Billing
